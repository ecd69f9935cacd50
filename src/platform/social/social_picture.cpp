/*
 * Makes the square picture for a person, falling back to a drawn one when the file can't be used.
 * LoadSocialPicture tries FromFile, which reads, decodes, converts and scales the file; a null
 * result comes with a reason, which is logged before Initial draws a disc and DrawLetter puts a
 * letter on it. Both routes start from Blank and fill it with side x side ARGB words, straight
 * alpha and no row padding, so a caller need not know which one ran.
 */
#include "platform/social/social_picture.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/app/image_api.h"
#include "platform/core/log.h"
#include "platform/core/log_text.h"
#include "platform/data/safe_file.h"
#include "platform/render/fonts.h"

namespace tw {
namespace {

// Sets the size but leaves pixels empty, so whoever draws must resize pixels before writing to
// them.
std::shared_ptr<SocialTexture> Blank(int side) {
    auto t = std::make_shared<SocialTexture>();
    t->width = side;
    t->height = side;
    return t;
}

// The picture file scaled to side x side, or none and why. The file is read as the
// profile is (a regular file within the cap, opened without waiting: a pipe or a device
// named as a picture never blocks the game) and decoded from memory.
std::shared_ptr<SocialTexture> FromFile(const std::filesystem::path& file, int side,
                                        std::string& why) {
    const FileReadResult read = ReadWholeFile(file, kMaxSocialPictureBytes);
    if (read.status != FileReadResult::Status::Ok) {
        why = read.status == FileReadResult::Status::Missing ? "no such file" : read.error;
        return nullptr;
    }
    const ImageApi& image = ImageApi::Get();
    if (!image.ok) {
        why = image.error;
        return nullptr;
    }
    // The stream reads straight from read.bytes, so that buffer has to outlive the decoding. The 4
    // MiB cap keeps the cast to int in range.
    SDL_RWops* bytes = SDL_RWFromConstMem(read.bytes.data(), static_cast<int>(read.bytes.size()));
    SDL_Surface* loaded = bytes != nullptr ? image.load_rw(bytes, 1) : nullptr;
    if (loaded == nullptr) {
        why = std::string("not a picture: ") + SDL_GetError();
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb == nullptr) {
        why = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* square =
        SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
    std::shared_ptr<SocialTexture> t;
    if (square != nullptr) {
        // Copies colour and alpha as they are. Blending onto the empty square would darken
        // see-through pixels: red 255 at alpha 128 would be stored as 128.
        SDL_SetSurfaceBlendMode(argb, SDL_BLENDMODE_NONE);
        // The whole source is stretched over the square and its proportions are not kept: a 200 x
        // 100 picture is squeezed to half its relative width.
        SDL_Rect to{0, 0, side, side};
        if (SDL_BlitScaled(argb, nullptr, square, &to) == 0) {
            t = Blank(side);
            t->pixels.resize(static_cast<size_t>(side) * side);
            // Copied row by row because a surface's pitch is in bytes and may include padding,
            // while pixels has none.
            for (int y = 0; y < side; ++y) {
                std::memcpy(&t->pixels[static_cast<size_t>(y) * side],
                            static_cast<const uint8_t*>(square->pixels) + y * square->pitch,
                            static_cast<size_t>(side) * 4);
            }
        }
        SDL_FreeSurface(square);
    }
    SDL_FreeSurface(argb);
    if (t == nullptr) why = SDL_GetError();
    return t;
}

// The name's first letter in white over the middle of the picture, when fonts are up
// (a headless run without them gets the disc alone).
void DrawLetter(SocialTexture& t, const std::string& name) {
    if (TTF_WasInit() == 0) return;
    const char letter[2] = {
        name.empty() ? '?' : static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))),
        0};
    Fonts fonts;
    TTF_Font* font = fonts.Get(t.width * 55 / 100, true);
    if (font == nullptr) return;
    SDL_Surface* glyph = TTF_RenderUTF8_Blended(font, letter, SDL_Color{255, 255, 255, 255});
    if (glyph == nullptr) return;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(glyph, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(glyph);
    if (argb == nullptr) return;
    // Centres the glyph. The offsets go negative when it is larger than the picture, and the
    // bounds test in the loop then cuts off the overhang.
    const int x0 = (t.width - argb->w) / 2;
    const int y0 = (t.height - argb->h) / 2;
    for (int y = 0; y < argb->h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(argb->pixels) + y * argb->pitch);
        for (int x = 0; x < argb->w; ++x) {
            const int tx = x0 + x;
            const int ty = y0 + y;
            if (tx < 0 || ty < 0 || tx >= t.width || ty >= t.height) continue;
            const uint32_t a = row[x] >> 24;
            uint32_t& out = t.pixels[static_cast<size_t>(ty) * t.width + tx];
            // Mixes white over the colour below by the glyph's alpha: with a = 128, a channel of
            // 100 becomes (255 * 128 + 100 * 127) / 255 = 177. The picture's own alpha is kept, so
            // nothing shows outside the disc.
            auto mix = [a](uint32_t under) { return (255 * a + under * (255 - a)) / 255; };
            out = (out & 0xFF000000u) | (mix((out >> 16) & 255) << 16) |
                  (mix((out >> 8) & 255) << 8) | mix(out & 255);
        }
    }
    SDL_FreeSurface(argb);
}

// The name's initial on a disc whose colour follows the name.
std::shared_ptr<SocialTexture> Initial(const std::string& name, int side) {
    auto t = Blank(side);
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    cairo_t* cr = cairo_create(s);
    unsigned hash = 0;
    // The same name gives the same colour in every run. "Bo" hashes to 66 * 31 + 111 = 2157, whose
    // steps 1, 3 and 1 give red 0.38, green 0.59 and blue 0.6. An empty name hashes to 0.
    for (char c : name) hash = hash * 31 + static_cast<unsigned char>(c);
    cairo_set_source_rgb(cr, 0.3 + (hash % 7) * 0.08, 0.35 + (hash / 7 % 5) * 0.08,
                         0.5 + (hash / 35 % 4) * 0.1);
    cairo_arc(cr, side / 2.0, side / 2.0, side / 2.0, 0, 6.2832);
    cairo_fill(cr);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    // Cairo keeps premultiplied alpha; the sprites want it straight.
    t->pixels.resize(static_cast<size_t>(side) * side);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < side; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < side; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            uint32_t out = 0;
            // Fully transparent pixels stay 0, which also avoids dividing by zero. Otherwise a
            // stored channel of 64 at alpha 128 becomes 64 * 255 / 128 = 127.
            if (a != 0) {
                auto un = [a](uint32_t c) { return std::min<uint32_t>(255, c * 255 / a); };
                out = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) |
                      un(p & 255);
            }
            t->pixels[static_cast<size_t>(y) * side + x] = out;
        }
    }
    cairo_surface_destroy(s);
    // Has to come after the conversion above: DrawLetter writes into t->pixels and expects
    // straight alpha there.
    DrawLetter(*t, name);
    return t;
}

}  // namespace

SocialTextureRef LoadSocialPicture(const std::filesystem::path& file, const std::string& name,
                                   int side, bool withPixels) {
    if (!withPixels) return Blank(side);
    // An empty path means that no picture was named, so the initial is drawn without a warning.
    if (!file.empty()) {
        std::string why;
        if (auto t = FromFile(file, side, why)) return t;
        // The path comes from the profile file: one short line, whatever it holds.
        Log::Warning("social stand-in: cannot read the picture " + LogSafeText(file.string(), 120) +
                     " (" + why + "); drawing an initial");
    }
    return Initial(name, side);
}

}  // namespace tw
