#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/render/sprite.h"

namespace tw {

// Makes the program's sprites with Cairo at start-up. When pixels are off (a headless
// run that draws nothing) the sprites are sized handles and nothing is drawn.
class ArtCache;
class TaskGroup;

class ArtBook {
  public:
    explicit ArtBook(bool withPixels);
    ~ArtBook();

    // While a batch is open, pictures that must be drawn are drawn on several threads:
    // Make returns the sprite at once, and its pixels are in place when the batch closes.
    // A draw function made in a batch therefore runs beside the others and after Make has
    // returned: it may use only what outlives the batch, and must change nothing shared.
    class Batch {
      public:
        explicit Batch(const ArtBook& book);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

      private:
        const ArtBook& book_;
    };

    bool withPixels() const { return withPixels_; }
    // Pictures stored by an earlier run of the same build are taken from the cache
    // instead of drawn: a picture must depend on nothing but the program (no player
    // data, no settings), or it must be made with a book that has no cache.
    void UseCache(ArtCache* cache) { cache_ = withPixels_ ? cache : nullptr; }

    // Draws into a transparent width x height surface, y growing downward as in Cairo.
    SpriteRef Make(std::string name, int width, int height,
                   const std::function<void(cairo_t*)>& draw) const;
    // The same, drawn in a batch as `bands` bands of rows side by side; the drawing must
    // give the same pixels with the device moved up by a band's top (no use of the
    // surface's size or clip).
    SpriteRef MakeInBands(std::string name, int width, int height, int bands,
                          const std::function<void(cairo_t*)>& draw) const;
    // The same, for a sprite meant to be drawn sliced by this border.
    SpriteRef MakeSliced(std::string name, int width, int height, SliceBorder border,
                         const std::function<void(cairo_t*)>& draw) const;

  private:
    std::shared_ptr<Sprite> Draw(std::string name, int width, int height,
                                 const std::function<void(cairo_t*)>& draw, int bands = 1) const;
    static std::vector<uint32_t> DrawPixels(const std::string& name, int width, int height,
                                            const std::function<void(cairo_t*)>& draw);
    // Rows [y0, y1) of the picture into `out` (width pixels a row); false when failed.
    static bool DrawRows(const std::string& name, int width, int y0, int y1,
                         const std::function<void(cairo_t*)>& draw, uint32_t* out);
    bool withPixels_;
    ArtCache* cache_ = nullptr;
    mutable std::unique_ptr<TaskGroup> batch_;  // while a batch is open
};

// Small drawing helpers shared by the art of every subsystem.
namespace art {
void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void SetColor(cairo_t* cr, double r, double g, double b, double a = 1.0);

struct Rgb {
    double r, g, b;
};
void SetColor(cairo_t* cr, Rgb c, double a = 1.0);
// Fills the current path with a gradient from `top` at y0 to `bottom` at y1; the Preserve
// form keeps the path (to stroke it afterwards).
void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
void FillVerticalPreserve(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom);
}  // namespace art

}  // namespace tw
