/*
 * Flattens the scene tree into one list of draw items in drawing order, and answers hit tests and
 * change hashes from it. Collect has Walk descend the tree, handing down transform, alpha, clip
 * and layer, and then joins the canvas layers by sorting order. Walk also records the values it
 * read, and Current compares them with the live scene to tell whether the list still holds. The
 * records and items point into the scene, so Current checks the tree generation before following
 * any of them.
 */
#include "platform/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/core/scene.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clip_area.h"
#include "platform/ui/graphic.h"
#include "platform/ui/group_alpha.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

// The world bounding box of an object's rectangle.
ClipBox WorldBox(const SceneObject& object, const Affine& world) {
    // The pivot is a fraction of the size: 0.5 of a width of 100 puts the left edge at -50 and the
    // right at 50.
    float l = -object.pivot.x * object.size.x;
    float b = -object.pivot.y * object.size.y;
    float r = l + object.size.x;
    float t = b + object.size.y;
    Vec2 corners[] = {world.Apply({l, b}), world.Apply({r, b}), world.Apply({r, t}),
                      world.Apply({l, t})};
    ClipBox box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (Vec2 c : corners) {
        box.left = std::min(box.left, c.x);
        box.right = std::max(box.right, c.x);
        box.bottom = std::min(box.bottom, c.y);
        box.top = std::max(box.top, c.y);
    }
    return box;
}

}  // namespace

// Clips that do not overlap give a box with crossed edges, which is returned as it is.
ClipBox ClipBox::Intersect(const ClipBox& o) const {
    return {std::max(left, o.left), std::max(bottom, o.bottom), std::min(right, o.right),
            std::min(top, o.top)};
}

// The point is taken into the item's own space, so a turned item is hit by its real rectangle and
// not its bounding box. An item whose transform cannot be inverted covers nothing.
bool DrawItem::Covers(Vec2 p) const {
    if (clipped && !clip.Contains(p)) return false;
    Affine inverse;
    if (!world.Invert(inverse)) return false;
    Vec2 local = inverse.Apply(p);
    float l = -pivot.x * size.x;
    float b = -pivot.y * size.y;
    return local.x >= l && local.x <= l + size.x && local.y >= b && local.y <= b + size.y;
}

namespace {
constexpr uint8_t kImage = static_cast<uint8_t>(DrawRole::Image);
constexpr uint8_t kText = static_cast<uint8_t>(DrawRole::Text);
// Relies on the order of DrawRole: roles that emit items must stand at Graphic or after it, the
// others before it.
bool Draws(DrawRole role) {
    return role >= DrawRole::Graphic;
}
}  // namespace

DrawList::SeenObject DrawList::See(const SceneObject& o) {
    return {&o, o.localPosition, o.localScale, o.size, o.pivot, o.localRotation};
}

// Copies the fields that Current watches. The kind must fit the component's real type, since the
// casts are unchecked. A new field that affects drawing or input must be copied here too, or
// Current would keep a stale list. The text index is left to the callers.
DrawList::SeenPart DrawList::See(const Component& c, uint8_t kind) {
    SeenPart s;
    s.component = &c;
    s.kind = kind;
    s.enabled = c.enabled;
    switch (kind) {
        case static_cast<uint8_t>(DrawRole::Canvas): {
            const auto& canvas = static_cast<const Canvas&>(c);
            s.flag = canvas.inputEnabled;
            s.number = canvas.sortingOrder;
            break;
        }
        case static_cast<uint8_t>(DrawRole::GroupAlpha):
            s.color.a = static_cast<const GroupAlpha&>(c).alpha;
            break;
        case kImage: {
            const auto& image = static_cast<const Image&>(c);
            s.flag = image.raycastTarget;
            s.flag2 = image.sliced;
            s.color = image.color;
            s.tint = image.stateTint;
            s.sprite = image.sprite ? image.sprite->id() : 0;
            break;
        }
        case kText: {
            const auto& text = static_cast<const Text&>(c);
            s.flag = text.raycastTarget;
            s.flag2 = text.bold;
            s.color = text.color;
            s.tint = text.stateTint;
            s.number = text.fontSize;
            // Bit 0 holds wrap, bits 1 to 3 hAlign and vAlign starts at bit 4: wrap with hAlign 2
            // and vAlign 1 gives 1 + 4 + 16 = 21. An hAlign above 7 would run into vAlign.
            s.number2 = (text.wrap ? 1 : 0) | static_cast<int32_t>(text.hAlign) << 1 |
                        static_cast<int32_t>(text.vAlign) << 4;
            break;
        }
        default:
            break;
    }
    return s;
}

// A graphic the snapshot cannot describe makes this false every time, as does a list never
// collected.
bool DrawList::Current(const Scene& scene) const {
    if (unseen_ || seenGeneration_ == 0 || seenGeneration_ != scene.treeGeneration()) return false;
    for (const SeenObject& seen : seenObjects_) {
        if (!(See(*seen.object) == seen)) return false;
    }
    for (const SeenPart& seen : seenParts_) {
        SeenPart now = See(*seen.component, seen.kind);
        // See does not set the text index, so it is carried over to keep it out of the comparison;
        // the strings themselves are compared below.
        now.text = seen.text;
        if (!(now == seen)) return false;
        if (seen.kind == kText &&
            static_cast<const Text*>(seen.component)->text != seenTexts_[seen.text])
            return false;
    }
    return true;
}

void DrawList::Collect(const Scene& scene) {
    // Layers keep their vectors between frames so collecting does not allocate.
    for (size_t i = 0; i < layerCount_; ++i) layers_[i].items.clear();
    layerCount_ = 0;
    items_.clear();
    seenObjects_.clear();
    seenParts_.clear();
    seenTextCount_ = 0;
    unseen_ = false;
    seenGeneration_ = scene.treeGeneration();
    for (size_t i = 0; i < scene.topLevelCount(); ++i) Walk(*scene.topLevel(i), Inherited{});
    std::vector<size_t> order(layerCount_);
    std::iota(order.begin(), order.end(), size_t{0});
    // Stable, so canvases of equal order keep the order of the walk: sorting orders 5, 0, 0 give
    // layers 1, 2, 0.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return layers_[a].sortingOrder < layers_[b].sortingOrder;
    });
    for (size_t i : order)
        items_.insert(items_.end(), layers_[i].items.begin(), layers_[i].items.end());
}

void DrawList::Walk(const SceneObject& object, const Inherited& parent) {
    if (!object.activeSelf() || object.destroyPending()) return;
    Inherited here = parent;
    here.world = parent.world * object.LocalMatrix();
    seenObjects_.push_back(See(object));
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.component(i);
        const DrawRole role = c->drawRole();
        if (role != DrawRole::None) {
            const auto kind = static_cast<uint8_t>(role);
            // A graphic of another kind draws from what only it knows.
            unseen_ = unseen_ || role == DrawRole::Graphic;
            // Recorded before the early return for a disabled canvas, so that Current notices when
            // it is enabled again.
            seenParts_.push_back(See(*c, kind));
            if (kind == kText) {
                // Kept strings are assigned over, so their storage is reused.
                if (seenTextCount_ == seenTexts_.size()) seenTexts_.emplace_back();
                seenTexts_[seenTextCount_] = static_cast<const Text*>(c)->text;
                seenParts_.back().text = seenTextCount_++;
            }
        }
        if (role == DrawRole::Canvas) {
            auto* canvas = static_cast<Canvas*>(c);
            if (!canvas->enabled) return;
            if (layerCount_ == layers_.size()) layers_.push_back({});
            layers_[layerCount_].sortingOrder = canvas->sortingOrder;
            // Kept as an index because layers_ may reallocate as canvases are added. A nested
            // canvas gets a layer of its own, so its items sort apart from its parent's.
            here.layer = layerCount_++;
            here.input = here.input && canvas->inputEnabled;
        } else if (role == DrawRole::GroupAlpha) {
            here.alpha *= static_cast<GroupAlpha*>(c)->alpha;
        } else if (role == DrawRole::ClipArea && c->enabled) {
            // A turned clip area clips to its bounding box, and nested areas narrow to what they
            // share.
            ClipBox box = WorldBox(object, here.world);
            here.clip = here.clipped ? here.clip.Intersect(box) : box;
            here.clipped = true;
        }
    }
    // Runs after the loop over all components, so a canvas, alpha or clip listed behind a graphic
    // still applies to it. Objects outside any canvas, or fully faded, emit nothing and so cannot
    // be hit either.
    if (here.layer != SIZE_MAX && here.alpha > 0) {
        std::vector<DrawItem>& items = layers_[here.layer].items;
        target_ = &items;
        for (size_t i = 0; i < object.componentCount(); ++i) {
            Component* c = object.component(i);
            if (!Draws(c->drawRole()) || !c->enabled) continue;
            auto* g = static_cast<Graphic*>(c);
            size_t first = items.size();
            g->Emit(*this, here.world, here.alpha);
            // One graphic may emit several items; each one added since first gets the state that
            // Emit was not given.
            for (size_t k = first; k < items.size(); ++k) {
                DrawItem& item = items[k];
                item.color = item.color * g->stateTint;
                item.source = g;
                item.takesInput = here.input && g->raycastTarget;
                item.clipped = here.clipped;
                item.clip = here.clip;
            }
        }
        target_ = &items_;
    }
    // Children come after their parent's own items, so within a layer they draw over it.
    for (size_t i = 0; i < object.childCount(); ++i) Walk(*object.child(i), here);
}

// Searches from the back, as the last item drawn lies on top; items that take no input let the
// point through.
const Graphic* DrawList::HitTest(Vec2 p) const {
    for (size_t i = items_.size(); i > 0; --i) {
        const DrawItem& item = items_[i - 1];
        if (item.takesInput && item.Covers(p)) return item.source;
    }
    return nullptr;
}

namespace {
struct Hasher {
    static constexpr uint64_t kPrime = 1099511628211ull;
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * kPrime;
    }
    // Hashes raw bytes, so a type with padding could give equal values different hashes.
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
};
}  // namespace

// Covers what decides the item's pixels; source and takesInput are left out because they change
// none. The graphic's state tint is already in the color by the time Walk is done.
uint64_t DrawList::HashItem(const DrawItem& it) {
    Hasher hs;
    {
        hs.Value(it.kind);
        hs.Value(it.sliced);
        hs.Value(it.clipped);
        float f[] = {it.world.a,  it.world.b, it.world.c, it.world.d, it.world.tx,
                     it.world.ty, it.size.x,  it.size.y,  it.pivot.x, it.pivot.y,
                     it.color.r,  it.color.g, it.color.b, it.color.a};
        hs.Bytes(f, sizeof f);
        // The box counts only when it is in use; the flag hashed above tells the two cases apart.
        if (it.clipped) {
            float c[] = {it.clip.left, it.clip.bottom, it.clip.right, it.clip.top};
            hs.Bytes(c, sizeof c);
        }
        if (it.sprite != nullptr) hs.Value(it.sprite->id());
        if (it.text != nullptr) {
            hs.Bytes(it.text->text.data(), it.text->text.size());
            int t[] = {it.text->fontSize, it.text->bold, it.text->wrap,
                       static_cast<int>(it.text->hAlign), static_cast<int>(it.text->vAlign)};
            hs.Bytes(t, sizeof t);
        }
    }
    return hs.h;
}

// The order of the items counts, so the same items drawn in another order normally give another
// signature.
uint64_t DrawList::Signature(const std::vector<uint64_t>& itemHashes) {
    // The hashes are well mixed already: one round per item, not one per byte.
    Hasher hs;
    for (uint64_t h : itemHashes) hs.h = (hs.h ^ h) * Hasher::kPrime;
    return hs.h;
}

}  // namespace tw
