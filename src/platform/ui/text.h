#pragma once

#include <string>

#include "platform/ui/graphic.h"

namespace tw {

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Middle, Bottom };

// A text in the DejaVu face, laid out inside the object's rectangle: wrapped at its
// width when wrap is on, aligned horizontally and vertically. Rasterised once per change.
class Text : public Graphic {
  public:
    std::string text;
    int fontSize = 24;
    bool bold = false;
    bool wrap = true;
    HAlign hAlign = HAlign::Center;
    VAlign vAlign = VAlign::Middle;

    void Emit(DrawList& list, const Affine& world, float alpha) const override;
};

}  // namespace tw
