/*
 * Draws named pictures with Cairo and turns them into sprites with straight alpha. The Make
 * functions all end in Draw, which gives a bare sized sprite, one from the cache, one filled by
 * worker tasks while a batch is open, or one drawn on the spot. DrawRows does the drawing and
 * alpha conversion in both drawn cases. Batch shares its task group through the book's batch_, and
 * its destructor waits for the tasks. The art functions are path and colour helpers for the draw
 * callbacks.
 */
#include "platform/art/art_book.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/art/art_cache.h"
#include "platform/core/log.h"
#include "platform/core/task_group.h"

namespace tw {

SpriteRef ArtBook::Make(std::string name, int width, int height,
                        const std::function<void(cairo_t*)>& draw) const {
    return Draw(std::move(name), width, height, draw);
}

SpriteRef ArtBook::MakeInBands(std::string name, int width, int height, int bands,
                               const std::function<void(cairo_t*)>& draw) const {
    // No more bands than rows, so none is empty: 10 bands for 4 rows become 4. The inner max keeps
    // the upper bound from falling below 1, which clamp does not allow.
    return Draw(std::move(name), width, height, draw, std::clamp(bands, 1, std::max(1, height)));
}

SpriteRef ArtBook::MakeSliced(std::string name, int width, int height, SliceBorder border,
                              const std::function<void(cairo_t*)>& draw) const {
    std::shared_ptr<Sprite> sprite = Draw(std::move(name), width, height, draw);
    // The cache does not carry the border, so it is set here on a stored picture as well as on a
    // drawn one.
    sprite->SetBorder(border);
    return sprite;
}

ArtBook::ArtBook(bool withPixels) : withPixels_(withPixels) {}

// Defined here because the header only declares TaskGroup, which batch_ must be able to delete.
ArtBook::~ArtBook() = default;

ArtBook::Batch::Batch(const ArtBook& book) : book_(book) {
    if (book_.withPixels_ && book_.batch_ == nullptr)
        book_.batch_ = std::make_unique<TaskGroup>(TaskGroup::SpareThreads(7));
}

ArtBook::Batch::~Batch() {
    if (book_.batch_ != nullptr) {
        // Tasks must end before the group goes. After the reset, Draw works on the calling thread
        // again.
        book_.batch_->Wait();
        book_.batch_.reset();
    }
}

std::shared_ptr<Sprite> ArtBook::Draw(std::string name, int width, int height,
                                      const std::function<void(cairo_t*)>& draw, int bands) const {
    // These sprites are neither looked up in the cache nor noted in it.
    if (!withPixels_ || width <= 0 || height <= 0) {
        return std::make_shared<Sprite>(std::move(name), width, height);
    }
    // Take counts the uses of each name, so a second "leaf" is looked up as "leaf#1". Pictures
    // sharing a name must therefore be made in the same order on every run.
    std::shared_ptr<Sprite> sprite =
        cache_ != nullptr ? cache_->Take(name, width, height) : nullptr;
    const bool drawn = sprite == nullptr;
    if (drawn && batch_ != nullptr) {
        // Filled in on the workers; nothing reads it before the batch closes.
        sprite = std::make_shared<Sprite>(name, width, height);
        // Shared by all bands, so the buffer lives until the last task lets go of it.
        auto pixels = std::make_shared<std::vector<uint32_t>>(static_cast<size_t>(width) * height);
        // How many bands are still drawing, and whether one failed.
        auto left = std::make_shared<std::atomic<int>>(bands);
        auto failed = std::make_shared<std::atomic<bool>>(false);
        for (int b = 0; b < bands; ++b) {
            // Neighbouring bands use the same formula for their common edge, so no row is missed
            // or drawn twice: 10 rows in 3 bands give 0-3, 3-6 and 6-10.
            const int y0 = height * b / bands;
            const int y1 = height * (b + 1) / bands;
            // Everything is captured by value, because Draw returns before the task runs. The
            // bands write separate rows and need no lock.
            batch_->Run([=] {
                // A failure is stored before the count goes down, so the last band sees it and
                // leaves the sprite unfilled.
                if (!DrawRows(name, width, y0, y1, draw,
                              pixels->data() + static_cast<size_t>(y0) * width))
                    failed->store(true);
                // The last band to finish hands the whole picture over.
                if (left->fetch_sub(1, std::memory_order_acq_rel) == 1 && !failed->load())
                    sprite->Fill(std::move(*pixels));
            });
        }
    } else if (drawn) {
        sprite =
            std::make_shared<Sprite>(name, width, height, DrawPixels(name, width, height, draw));
    }
    // Stored pictures are noted too, since a new cache file is written from the full list. In a
    // batch the pixels may still be missing at this point.
    if (cache_ != nullptr) cache_->Note(sprite, drawn);
    return sprite;
}

std::vector<uint32_t> ArtBook::DrawPixels(const std::string& name, int width, int height,
                                          const std::function<void(cairo_t*)>& draw) {
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    if (!DrawRows(name, width, 0, height, draw, pixels.data())) return {};
    return pixels;
}

bool ArtBook::DrawRows(const std::string& name, int width, int y0, int y1,
                       const std::function<void(cairo_t*)>& draw, uint32_t* out) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, y1 - y0);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Log::Error("could not make the picture '" + name + "'");
        cairo_surface_destroy(surface);
        return false;
    }
    cairo_t* cr = cairo_create(surface);
    // Moves the band's top to row 0 of its small surface: with y0 = 300, picture row 300 lands on
    // the first row.
    cairo_translate(cr, 0, -y0);
    draw(cr);
    cairo_destroy(cr);
    // Cairo may hold back drawing, so it has to be flushed before the pixels are read directly.
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied alpha; the renderers blend straight alpha, so divide it
    // out here, or anti-aliased edges come out dark.
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < y1 - y0; ++y) {
        // Cairo's rows are stepped by its stride in bytes, the output's by the width in pixels.
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        uint32_t* to = out + static_cast<size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint32_t straight = 0;
            if (a == 255) {
                straight = p;
            } else if (a != 0) {
                // Adding half of the alpha rounds to nearest: c = 64 at a = 128 gives (16320 + 64)
                // / 128 = 128. The cap stops a colour above its alpha from spilling into the next
                // channel.
                auto un = [a](uint32_t c) {
                    return std::min<uint32_t>(255, (c * 255 + a / 2) / a);
                };
                straight = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) |
                           un(p & 255);
            }
            to[x] = straight;
        }
    }
    cairo_surface_destroy(surface);
    return true;
}

namespace art {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    // A radius too large for the box is cut to half the shorter side: 100 x 20 with radius 30 uses
    // 10, which gives round ends.
    double r = std::min({radius, w / 2, h / 2});
    const double quarter = std::numbers::pi / 2;
    // Without a new sub-path, Cairo would draw a line from the current point to the first arc. The
    // arcs are joined by straight edges in the same way.
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -quarter, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, quarter);
    cairo_arc(cr, x + r, y + h - r, r, quarter, 2 * quarter);
    cairo_arc(cr, x + r, y + r, r, 2 * quarter, 3 * quarter);
    cairo_close_path(cr);
}

void SetColor(cairo_t* cr, double r, double g, double b, double a) {
    cairo_set_source_rgba(cr, r, g, b, a);
}

void SetColor(cairo_t* cr, Rgb c, double a) {
    cairo_set_source_rgba(cr, c.r, c.g, c.b, a);
}

void FillVerticalPreserve(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    // y0 and y1 are in user space, not relative to the path. Parts of the path beyond them take
    // the nearer end colour.
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    // Drops only this function's reference. The context keeps its own, and the gradient stays its
    // source until another is set.
    cairo_pattern_destroy(fill);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    FillVerticalPreserve(cr, y0, y1, top, bottom);
    // The call above kept the path, and left in place it would join the next shape.
    cairo_new_path(cr);
}

}  // namespace art
}  // namespace tw
