#include "platform/ui/text.h"

#include <SDL_ttf.h>

#include "platform/core/scene_object.h"
#include "platform/render/draw_list.h"
#include "platform/render/fonts.h"

namespace tw {

float Text::LineWidth(const std::string& s, int size, bool bold) {
    // Measuring needs no window: the font library is started once for the program's life
    // (its start and end are counted, so a renderer's own end leaves it running).
    static const bool started = TTF_Init() == 0;
    static Fonts fonts;
    TTF_Font* font = started ? fonts.Get(size, bold) : nullptr;
    int w = 0;
    int h = 0;
    if (font == nullptr || TTF_SizeUTF8(font, s.c_str(), &w, &h) != 0) return -1;
    return static_cast<float>(w);
}

void Text::FitToWidth() {
    if (maxFontSize <= 0) return;
    wrap = false;
    const float room = object().size.x;
    int size = maxFontSize;
    while (size > minFontSize && LineWidth(text, size, bold) > room) --size;
    fontSize = size;
}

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
