#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/vec.h"

namespace tw {

class Scene;
class SceneObject;
class Sprite;
class Text;

// One thing to draw, in world (canvas) units with y upward.
struct DrawItem {
    enum class Kind : uint8_t { Rect, Sprite, Text };
    Kind kind = Kind::Rect;
    Affine world;  // the element's object placement; the pivot sits at its origin
    Vec2 size;
    Vec2 pivot;
    Color color;
    const Sprite* sprite = nullptr;
    const Text* text = nullptr;
};

// The scene flattened into drawing order: canvases by sorting order, and within a
// canvas its objects depth first in sibling order (parents under their children).
class DrawList {
  public:
    void Collect(const Scene& scene);
    // Called by elements while the list is collected.
    void Add(const DrawItem& item) { target_->push_back(item); }
    const std::vector<DrawItem>& items() const { return items_; }
    // Changes whenever anything drawn changes; equal lists give equal signatures.
    uint64_t Signature() const;

  private:
    struct Layer {
        int sortingOrder;
        size_t sequence;
        std::vector<DrawItem> items;
    };
    void Walk(const SceneObject& object, const Affine& parentWorld, float alpha, size_t layer);

    std::vector<Layer> layers_;
    size_t layerCount_ = 0;
    std::vector<DrawItem> items_;
    std::vector<DrawItem>* target_ = &items_;
};

}  // namespace tw
