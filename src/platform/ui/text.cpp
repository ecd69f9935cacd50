#include "platform/ui/text.h"

#include "platform/core/scene_object.h"
#include "platform/render/draw_list.h"

namespace tw {

void Text::Emit(DrawList& list, const Affine& world, float alpha) const {
    if (text.empty()) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.world = world;
    item.size = object().size;
    item.pivot = object().pivot;
    item.color = color;
    item.color.a *= alpha;
    item.text = this;
    list.Add(item);
}

}  // namespace tw
