#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/vec.h"

namespace tw {

class Component;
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
    // True when nothing the list was collected from has changed since: the tree's shape
    // (the scene's tree generation) and every value the walk read (placements, sizes,
    // switches, colours, sprites, texts). Compares without walking the tree or hashing,
    // so a frame in which nothing changed costs next to nothing; a collect then would
    // give the very same list.
    bool Current(const Scene& scene) const;
    // Called by elements while the list is collected.
    void Add(const DrawItem& item) { target_->push_back(item); }
    const std::vector<DrawItem>& items() const { return items_; }
    // Everything that decides the pixels of one item.
    static uint64_t HashItem(const DrawItem& item);
    // A list's signature from its items' hashes, in order: it changes whenever anything
    // drawn changes, and equal lists give equal signatures.
    static uint64_t Signature(const std::vector<uint64_t>& itemHashes);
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
    // What the walk read of one object, and of one component the walk asks for its role.
    struct SeenObject {
        const SceneObject* object;
        Vec3 position, scale;
        Vec2 size, pivot;
        float rotation;
        bool operator==(const SeenObject&) const = default;
    };
    struct SeenPart {
        const Component* component = nullptr;
        uint8_t kind = 0;  // DrawRole, or kText / kImage for graphics
        bool enabled = false;
        bool flag = false;    // input on (canvas), raycast target (graphic)
        bool flag2 = false;   // sliced (image), bold (text)
        int32_t number = 0;   // sorting order (canvas), font size (text)
        int32_t number2 = 0;  // wrap and alignment (text)
        Color color, tint;    // colours (graphic); alpha in color.a (group alpha)
        uint64_t sprite = 0;  // the sprite's id (image)
        size_t text = 0;      // index into seenTexts_ (text)
        bool operator==(const SeenPart&) const = default;
    };
    static SeenObject See(const SceneObject& object);
    static SeenPart See(const Component& component, uint8_t kind);
    void Walk(const SceneObject& object, const Inherited& parent);

    std::vector<SeenObject> seenObjects_;
    std::vector<SeenPart> seenParts_;
    std::vector<std::string> seenTexts_;
    size_t seenTextCount_ = 0;
    uint64_t seenGeneration_ = 0;  // none: never collected
    bool unseen_ = false;          // something was drawn from values not seen here
    std::vector<Layer> layers_;
    size_t layerCount_ = 0;
    std::vector<DrawItem> items_;
    std::vector<DrawItem>* target_ = &items_;
};

}  // namespace tw
