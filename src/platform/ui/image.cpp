/*
 * Describes an image as one draw item, a sprite or a plain rectangle, and leaves the drawing to
 * the list.
 */
#include "platform/ui/image.h"

#include "platform/core/scene_object.h"
#include "platform/render/draw_list.h"

namespace tw {

void Image::Emit(DrawList& list, const Affine& world, float alpha) const {
    DrawItem item;
    item.kind = sprite ? DrawItem::Kind::Sprite : DrawItem::Kind::Rect;
    item.world = world;
    item.size = object().size;
    item.sliced = sliced;
    item.pivot = object().pivot;
    item.color = color;
    // Alphas multiply: 0.5 here under an inherited 0.5 draws at 0.25.
    item.color.a *= alpha;
    item.sprite = sprite.get();
    list.Add(item);
}

void Image::SetNativeSize() {
    if (sprite)
        object().size = {static_cast<float>(sprite->width()), static_cast<float>(sprite->height())};
}

}  // namespace tw
