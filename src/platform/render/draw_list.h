#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/vec.h"

namespace tw {

class Graphic;
class Scene;
class SceneObject;
class Sprite;
class Text;

// An axis-aligned box in world (canvas) units, y upward.
struct ClipBox {
    float left = 0;
    float bottom = 0;
    float right = 0;
    float top = 0;

    bool Contains(Vec2 p) const {
        return p.x >= left && p.x <= right && p.y >= bottom && p.y <= top;
    }
    ClipBox Intersect(const ClipBox& o) const;
};

// One thing to draw, in world (canvas) units with y upward.
struct DrawItem {
    enum class Kind : uint8_t { Rect, Sprite, Text };
    Kind kind = Kind::Rect;
    bool takesInput = false;  // a raycast target on canvases that all take input
    bool clipped = false;     // drawn and hit only inside clip
    bool sliced = false;      // a sprite drawn in nine pieces by its border
    Affine world;             // the element's object placement; the pivot sits at its origin
    Vec2 size;
    Vec2 pivot;
    Color color;
    ClipBox clip;
    const Sprite* sprite = nullptr;
    const Text* text = nullptr;
    const Graphic* source = nullptr;  // the element that drew it

    // Whether a world point lies on the item's rectangle (and inside its clip).
    bool Covers(Vec2 p) const;
};

// The scene flattened into drawing order: canvases by sorting order, and within a
// canvas its objects depth first in sibling order (parents under their children).
// Pointer input hit-tests the same list, topmost item first, so what takes a press is
// always what is drawn on top.
class DrawList {
  public:
    void Collect(const Scene& scene);
    // Called by elements while the list is collected.
    void Add(const DrawItem& item) { target_->push_back(item); }
    const std::vector<DrawItem>& items() const { return items_; }
    // Changes whenever anything drawn changes; equal lists give equal signatures.
    uint64_t Signature() const;
    // Everything that decides the pixels of one item.
    static uint64_t HashItem(const DrawItem& item);
    // The topmost element that takes input at a world point, or null.
    const Graphic* HitTest(Vec2 p) const;

  private:
    struct Layer {
        int sortingOrder;
        std::vector<DrawItem> items;
    };
    struct Inherited {
        Affine world;
        float alpha = 1;
        size_t layer = SIZE_MAX;
        bool input = true;
        bool clipped = false;
        ClipBox clip;
    };
    void Walk(const SceneObject& object, const Inherited& parent);

    std::vector<Layer> layers_;
    size_t layerCount_ = 0;
    std::vector<DrawItem> items_;
    std::vector<DrawItem>* target_ = &items_;
};

}  // namespace tw
