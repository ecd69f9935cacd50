/*
 * Edits and queries the scene tree. Each object owns its children, and parent_ points back up to a
 * hidden root that the scene holds. Edits that change structure or activity raise the scene's
 * hierarchyGeneration_, which puts cached activity and the scene's component lists out of date; a
 * new edit method must do the same after its change. Destroy() only marks and queues, and the
 * scene later detaches the object.
 */
#include "platform/core/scene_object.h"

#include <algorithm>
#include <functional>

#include "platform/core/scene.h"

namespace tw {

SceneObject::SceneObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(&scene) {}

SceneObject::~SceneObject() = default;

SceneObject* SceneObject::parent() const {
    return parent_ == scene_->root_.get() ? nullptr : parent_;
}

SceneObject* SceneObject::FindChild(std::string_view childName) const {
    for (const auto& c : children_) {
        if (c->name == childName) return c.get();
    }
    return nullptr;
}

bool SceneObject::IsDescendantOf(const SceneObject* ancestor) const {
    for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) {
        if (p == ancestor) return true;
    }
    return false;
}

// The pointer is moved out before the erase, or the erase would free this object while it runs.
// The caller becomes the only owner, and parent_ must not be null.
std::unique_ptr<SceneObject> SceneObject::DetachFromParent() {
    auto& siblings = parent_->children_;
    auto it = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& p) { return p.get() == this; });
    std::unique_ptr<SceneObject> self = std::move(*it);
    siblings.erase(it);
    parent_ = nullptr;
    ++scene_->hierarchyGeneration_;
    return self;
}

void SceneObject::SetParent(SceneObject* newParent, bool keepWorldPlacement) {
    SceneObject* target = newParent != nullptr ? newParent : scene_->root_.get();
    if (target == this || target->IsDescendantOf(this)) return;  // would make a cycle
    bool wasActive = activeInHierarchy();
    Vec3 worldPos = WorldPosition();
    Vec3 worldScale = WorldScale();
    std::unique_ptr<SceneObject> self = DetachFromParent();
    parent_ = target;
    ++scene_->hierarchyGeneration_;
    target->children_.push_back(std::move(self));
    if (keepWorldPlacement) {
        // A world scale of 2 under a parent scale of 4 becomes a local scale of 0.5; under a
        // parent scale of 0 the world value is kept as is. localRotation is not adjusted.
        Vec3 parentScale = target->WorldScale();
        auto safeDiv = [](float a, float b) { return b != 0 ? a / b : a; };
        localScale = {safeDiv(worldScale.x, parentScale.x), safeDiv(worldScale.y, parentScale.y),
                      safeDiv(worldScale.z, parentScale.z)};
        SetWorldPosition(worldPos);
    }
    if (wasActive && !activeInHierarchy()) StopRoutinesBelow();
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == this) return static_cast<int>(i);
    }
    return -1;
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    int from = siblingIndex();
    // The target counts in the list after removal: moving A to 2 in A B C D gives B C A D. Indexes
    // out of range go to the nearest end.
    int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[from]);
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
    ++scene_->hierarchyGeneration_;
}

void SceneObject::BringToFront() {
    SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

bool SceneObject::activeInHierarchy() const {
    // Asked for every component every frame; it changes only with the tree.
    const uint64_t now = scene_->hierarchyGeneration_;
    // activeAt_ starts at 0 and the generation at 1, so a new object works out its state on the
    // first call.
    if (activeAt_ != now) {
        activeCached_ = active_ && (parent_ == nullptr || parent_->activeInHierarchy());
        activeAt_ = now;
    }
    return activeCached_;
}

void SceneObject::SetActive(bool active) {
    if (active_ == active) return;
    bool wasActive = activeInHierarchy();
    active_ = active;
    ++scene_->hierarchyGeneration_;
    if (wasActive && !active) StopRoutinesBelow();
}

void SceneObject::StopRoutinesBelow() {
    for (const auto& c : components_) {
        if (!c->routines_.empty()) c->StopAllRoutines();
    }
    for (const auto& ch : children_) ch->StopRoutinesBelow();
}

void SceneObject::Destroy() {
    if (destroyPending_) return;
    // The whole subtree is marked now, so Find and updates skip it for the rest of the frame, and
    // a later Destroy() on a child returns early.
    MarkDestroyPending();
    ++scene_->hierarchyGeneration_;
    scene_->QueueDestroy(*this);
}

void SceneObject::MarkDestroyPending() {
    destroyPending_ = true;
    for (const auto& ch : children_) ch->MarkDestroyPending();
}

Affine SceneObject::LocalToWorld() const {
    Affine m = LocalMatrix();
    // Each parent's matrix goes on the left, so it is applied after the child's: a child at x 5
    // under an unscaled, unrotated parent at 10 lands at 15.
    for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) m = p->LocalMatrix() * m;
    return m;
}

Vec3 SceneObject::WorldPosition() const {
    Affine m = LocalToWorld();
    return {m.tx, m.ty, m.tz};
}

void SceneObject::SetWorldPosition(Vec3 world) {
    Affine parentWorld = parent_ != nullptr ? parent_->LocalToWorld() : Affine{};
    Affine inv;
    if (!parentWorld.Invert(inv)) return;  // a parent scaled to nothing has no inverse
    Vec2 local = inv.Apply({world.x, world.y});
    // With a parent at x 100 and scale 2, world x 110 gives local 5. Depth does not go through the
    // inverse and is only offset.
    localPosition = {local.x, local.y, world.z - parentWorld.tz};
}

Vec3 SceneObject::WorldScale() const {
    Affine m = LocalToWorld();
    float z = localScale.z;
    for (const SceneObject* p = parent_; p != nullptr; p = p->parent_) z *= p->localScale.z;
    float sx = m.ScaleX();
    if (m.Determinant() < 0) sx = -sx;
    return {sx, m.ScaleY(), z};
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    // Ownership, object_ and registration come first, so Created() can already use its object and
    // be found by the scene.
    c.object_ = this;
    components_.push_back(std::move(component));
    scene_->Register(c);
    c.Created();
}

void SceneObject::Broadcast(std::string_view message) {
    if (!activeInHierarchy()) return;
    std::vector<std::pair<Component*, size_t>> targets;
    std::function<void(const SceneObject&)> gather = [&](const SceneObject& o) {
        if (!o.active_ || o.destroyPending_) return;
        for (const auto& c : o.components_) {
            for (size_t i = 0; i < c->messages_.size(); ++i) {
                if (c->messages_[i].first == message) targets.emplace_back(c.get(), i);
            }
        }
        for (const auto& ch : o.children_) gather(*ch);
    };
    gather(*this);
    for (auto [component, index] : targets) {
        if (component->destroyed_) continue;
        // Copied, because a handler may register more messages and move the storage it is running
        // from.
        std::function<void()> handler = component->messages_[index].second;
        handler();
    }
}

}  // namespace tw
