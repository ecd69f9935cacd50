#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace tw {

class Scene;

// A node of the scene tree. World coordinates are canvas units with y growing upward.
// An object's local position places its pivot in its parent's space; its rectangle
// (size, pivot from 0 to 1) extends around that point. Children draw after (on top of)
// their parent, and later siblings on top of earlier ones.
//
// Objects are made by the scene (Scene::CreateObject) and owned by their parent; the
// scene owns the top level. Destroy() takes effect at the end of the frame.
class SceneObject {
  public:
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    std::string name;
    Vec3 localPosition;
    Vec3 localScale{1, 1, 1};
    float localRotation = 0;  // degrees about the view axis, counter-clockwise
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};

    Scene& scene() const { return *scene_; }

    // Null for a top-level object.
    SceneObject* parent() const;
    size_t childCount() const { return children_.size(); }
    SceneObject* child(size_t i) const { return children_[i].get(); }
    SceneObject* FindChild(std::string_view childName) const;
    // Moves this object under another (null: the top level), last among its siblings.
    // With keepWorldPlacement the world position and scale stay; otherwise the local ones.
    void SetParent(SceneObject* newParent, bool keepWorldPlacement = false);
    bool IsDescendantOf(const SceneObject* ancestor) const;

    int siblingIndex() const;
    void SetSiblingIndex(int index);
    void BringToFront();  // last sibling: drawn on top

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const;
    // Deactivating stops the timed routines of every component below.
    void SetActive(bool active);

    void Destroy();
    bool destroyPending() const { return destroyPending_; }

    Affine LocalMatrix() const { return Affine::Compose(localPosition, localRotation, localScale); }
    Affine LocalToWorld() const;
    Vec3 WorldPosition() const;
    void SetWorldPosition(Vec3 world);
    Vec3 WorldScale() const;

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first in sibling order.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !active_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (const auto& ch : children_) {
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        }
        return nullptr;
    }
    size_t componentCount() const { return components_.size(); }
    Component* component(size_t i) const { return components_[i].get(); }

    // Calls every handler registered under this name on this object and its active
    // descendants (an inactive object and everything below it are skipped). Handlers
    // are gathered first, so changes they make to the tree apply to later broadcasts.
    void Broadcast(std::string_view message);

  private:
    friend class Scene;
    SceneObject(Scene& scene, std::string objectName);
    void Attach(std::unique_ptr<Component> component);
    void StopRoutinesBelow();
    void MarkDestroyPending();
    std::unique_ptr<SceneObject> DetachFromParent();

    Scene* scene_;
    SceneObject* parent_ = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool active_ = true;
    bool destroyPending_ = false;
    // activeInHierarchy as of the scene's hierarchy generation `activeAt_`.
    mutable bool activeCached_ = false;
    mutable uint64_t activeAt_ = 0;
};

}  // namespace tw
