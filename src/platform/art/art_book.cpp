#include "platform/art/art_book.h"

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

SpriteRef ArtBook::MakeSliced(std::string name, int width, int height, SliceBorder border,
                              const std::function<void(cairo_t*)>& draw) const {
    std::shared_ptr<Sprite> sprite = Draw(std::move(name), width, height, draw);
    sprite->SetBorder(border);
    return sprite;
}

ArtBook::ArtBook(bool withPixels) : withPixels_(withPixels) {}

ArtBook::~ArtBook() = default;

ArtBook::Batch::Batch(const ArtBook& book) : book_(book) {
    if (book_.withPixels_ && book_.batch_ == nullptr)
        book_.batch_ = std::make_unique<TaskGroup>(TaskGroup::SpareThreads(7));
}

ArtBook::Batch::~Batch() {
    if (book_.batch_ != nullptr) {
        book_.batch_->Wait();
        book_.batch_.reset();
    }
}

std::shared_ptr<Sprite> ArtBook::Draw(std::string name, int width, int height,
                                      const std::function<void(cairo_t*)>& draw) const {
    if (!withPixels_ || width <= 0 || height <= 0) {
        return std::make_shared<Sprite>(std::move(name), width, height);
    }
    std::shared_ptr<Sprite> sprite =
        cache_ != nullptr ? cache_->Take(name, width, height) : nullptr;
    const bool drawn = sprite == nullptr;
    if (drawn && batch_ != nullptr) {
        // Filled in on a worker; nothing reads it before the batch closes.
        sprite = std::make_shared<Sprite>(name, width, height);
        batch_->Run([sprite, name, width, height, draw] {
            sprite->Fill(DrawPixels(name, width, height, draw));
        });
    } else if (drawn) {
        sprite =
            std::make_shared<Sprite>(name, width, height, DrawPixels(name, width, height, draw));
    }
    if (cache_ != nullptr) cache_->Note(sprite, drawn);
    return sprite;
}

std::vector<uint32_t> ArtBook::DrawPixels(const std::string& name, int width, int height,
                                          const std::function<void(cairo_t*)>& draw) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Log::Error("could not make the picture '" + name + "'");
        cairo_surface_destroy(surface);
        return {};
    }
    cairo_t* cr = cairo_create(surface);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);

    // Cairo keeps premultiplied alpha; the renderers blend straight alpha, so divide it
    // out here, or anti-aliased edges come out dark.
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row =
            reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            uint32_t p = row[x];
            uint32_t a = p >> 24;
            uint32_t out = 0;
            if (a == 255) {
                out = p;
            } else if (a != 0) {
                auto un = [a](uint32_t c) {
                    return std::min<uint32_t>(255, (c * 255 + a / 2) / a);
                };
                out = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) |
                      un(p & 255);
            }
            pixels[static_cast<size_t>(y) * width + x] = out;
        }
    }
    cairo_surface_destroy(surface);
    return pixels;
}

namespace art {

void RoundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
    double r = std::min({radius, w / 2, h / 2});
    const double quarter = std::numbers::pi / 2;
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
    cairo_pattern_t* fill = cairo_pattern_create_linear(0, y0, 0, y1);
    cairo_pattern_add_color_stop_rgb(fill, 0, top.r, top.g, top.b);
    cairo_pattern_add_color_stop_rgb(fill, 1, bottom.r, bottom.g, bottom.b);
    cairo_set_source(cr, fill);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(fill);
}

void FillVertical(cairo_t* cr, double y0, double y1, Rgb top, Rgb bottom) {
    FillVerticalPreserve(cr, y0, y1, top, bottom);
    cairo_new_path(cr);
}

}  // namespace art
}  // namespace tw
