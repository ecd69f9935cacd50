#pragma once

#include "platform/render/sprite.h"
#include "platform/ui/graphic.h"

namespace tw {

// A sprite stretched over the object's rectangle, or a plain colour when it has none.
class Image : public Graphic {
  public:
    SpriteRef sprite;
    // Drawn in nine pieces by the sprite's border, so its corners keep their size.
    bool sliced = false;

    DrawRole drawRole() const override { return DrawRole::Image; }
    void Emit(DrawList& list, const Affine& world, float alpha) const override;
    // Sizes the object's rectangle to the sprite's own size.
    void SetNativeSize();
};

}  // namespace tw
