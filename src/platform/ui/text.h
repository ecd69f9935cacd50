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

    // Shrink to fit: with maxFontSize set, FitToWidth keeps the text on one line and sets
    // fontSize to the largest size up to maxFontSize (not below minFontSize) at which it
    // fits the rectangle's width. 0 leaves the text as it is set.
    int maxFontSize = 0;
    int minFontSize = 10;
    void FitToWidth();

    // The width of one line of the text in the DejaVu face at that size, in canvas units;
    // -1 when the face cannot be opened.
    static float LineWidth(const std::string& s, int size, bool bold);

    DrawRole drawRole() const override { return DrawRole::Text; }
    void Emit(DrawList& list, const Affine& world, float alpha) const override;
};

}  // namespace tw
