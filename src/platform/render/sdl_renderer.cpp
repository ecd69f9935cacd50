#include "platform/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/scene.h"
#include "platform/render/pixel_blend.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"

namespace tw {
namespace {
constexpr int64_t kEvictAfterFrames = 600;
constexpr SDL_Color kLetterbox{8, 20, 14, 255};  // around and under the canvas

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}

// The whole pixels an item's clip lets through, canvas pixels with y downward.
PixelBox ClipPixels(const ClipBox& clip) {
    return {static_cast<int>(std::floor(clip.left)),
            static_cast<int>(std::floor(SdlRenderer::kCanvasHeight - clip.top)),
            static_cast<int>(std::ceil(clip.right)),
            static_cast<int>(std::ceil(SdlRenderer::kCanvasHeight - clip.bottom))};
}

bool ClipEmpty(const tw::DrawItem& item) {
    // SDL reads an empty clip rectangle as no clipping at all.
    return item.clipped && (item.clip.right <= item.clip.left || item.clip.top <= item.clip.bottom);
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, Output output, SDL_Surface* surface)
    : renderer_(renderer), output_(output) {
    // Only a surface the renderer draws on one to one, in the textures' own layout.
    if (output == Output::Direct && surface != nullptr && surface->w == kCanvasWidth &&
        surface->h == kCanvasHeight && !SDL_MUSTLOCK(surface) &&
        (surface->format->format == SDL_PIXELFORMAT_ARGB8888 ||
         surface->format->format == SDL_PIXELFORMAT_RGB888))
        surface_ = surface;
    SDL_RenderSetLogicalSize(renderer_, kCanvasWidth, kCanvasHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_ != nullptr) {
        uint32_t px = 0xffffffffu;
        SDL_UpdateTexture(white_, nullptr, &px, 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
    if (output_ == Output::Texture) {
        canvas_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    kCanvasWidth, kCanvasHeight);
        if (canvas_ != nullptr) {
            SDL_SetTextureBlendMode(canvas_, SDL_BLENDMODE_NONE);
            SDL_SetTextureScaleMode(canvas_, SDL_ScaleModeLinear);
        } else {
            partial_ = false;  // no canvas that keeps its pixels: draw straight, whole
            output_ = Output::Direct;
        }
    }
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, entry] : sprites_) SDL_DestroyTexture(entry.texture);
    for (auto& [text, entry] : texts_) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
    if (white_ != nullptr) SDL_DestroyTexture(white_);
    if (canvas_ != nullptr) SDL_DestroyTexture(canvas_);
}

void SdlRenderer::Render(Scene& scene) {
    ++frame_;
    // Nothing the list depends on changed: the frame would draw what is shown. (While
    // frames keep changing, as in an animation, the list is collected at once.)
    if (!redraw_ && !changing_ && list_.Current(scene)) return;
    list_.Collect(scene);
    const std::vector<tw::DrawItem>& items = list_.items();
    // Each item's hash once: for the frame's signature and for the damage.
    hashes_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) hashes_[i] = DrawList::HashItem(items[i]);
    const uint64_t signature = DrawList::Signature(hashes_);
    changing_ = signature != lastSignature_;
    if (!redraw_ && !changing_) return;
    lastSignature_ = signature;
    bool whole = redraw_ || !partial_;
    redraw_ = false;

    drawn_.resize(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // An item at the same place in the list, from the same element, with the same
        // hash covers the same pixels as when it was measured (an empty footprint is
        // measured again: its picture may not have been there yet).
        const bool same = drawn_[i].source == items[i].source && drawn_[i].hash == hashes_[i] &&
                          !drawn_[i].box.Empty();
        if (!same) Measure(items[i], hashes_[i], drawn_[i]);
        drawn_[i].ordinal =
            i > 0 && items[i - 1].source == items[i].source ? drawn_[i - 1].ordinal + 1 : 0;
    }
    damage_.Update(drawn_, whole);
    if (damage_.boxes().empty()) return;  // only invisible items changed

    if (output_ == Output::Texture) SDL_SetRenderTarget(renderer_, canvas_);
    DrawParts(damage_.boxes(), damage_.full());
    if (output_ == Output::Texture) {
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
        SDL_RenderClear(renderer_);
        SDL_RenderCopy(renderer_, canvas_, nullptr, nullptr);
    }
    SDL_RenderPresent(renderer_);
    ++framesDrawn_;
    if (onDrawn && output_ == Output::Direct) onDrawn(damage_.boxes(), damage_.full());
    if (frame_ % kEvictAfterFrames == 0) Sweep();
}

void SdlRenderer::Measure(const tw::DrawItem& item, uint64_t hash, DrawnItem& out) {
    Footprint footprint;
    if (!ClipEmpty(item)) {
        measuring_ = &footprint;
        DrawItem(item);
        measuring_ = nullptr;
    }
    out.source = item.source;
    out.hash = hash;
    out.box = footprint.box;
    if (item.clipped) out.box = out.box.Intersect(ClipPixels(item.clip));
    out.box = out.box.Intersect({0, 0, kCanvasWidth, kCanvasHeight});
    // A scissor cuts anything exactly; SDL's software clip resamples stretched copies.
    out.cutsExactly = footprint.cutsExactly || output_ == Output::Texture;
}

void SdlRenderer::DrawParts(const std::vector<PixelBox>& boxes, bool whole) {
    const std::vector<tw::DrawItem>& items = list_.items();
    const std::vector<DrawnItem>& drawn = damage_.items();
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
    if (whole && !FillOwn({0, 0, kCanvasWidth, kCanvasHeight})) SDL_RenderClear(renderer_);
    for (const PixelBox& box : boxes) {
        if (!whole) {
            SDL_Rect r{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
            SDL_RenderSetClipRect(renderer_, &r);
            if (!FillOwn(r)) {
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
                SDL_SetRenderDrawColor(renderer_, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
                SDL_RenderFillRect(renderer_, &r);
                SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
            }
        }
        bool clipping = !whole;
        for (size_t i = 0; i < items.size(); ++i) {
            const tw::DrawItem& item = items[i];
            if (drawn[i].box.Empty() || (!whole && !drawn[i].box.Intersects(box))) continue;
            if (ClipEmpty(item)) continue;
            if (item.clipped || clipping) {
                if (!SetClip(item, whole ? nullptr : &box)) continue;
                clipping = item.clipped || !whole;
            }
            DrawItem(item);
        }
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

// Sets the renderer's clip to the item's clip and the part being drawn; false when
// nothing of the item can show.
bool SdlRenderer::SetClip(const tw::DrawItem& item, const PixelBox* box) {
    PixelBox clip{0, 0, kCanvasWidth, kCanvasHeight};
    if (item.clipped) clip = clip.Intersect(ClipPixels(item.clip));
    if (box != nullptr) clip = clip.Intersect(*box);
    if (clip.Empty()) return false;
    if (!item.clipped && box == nullptr) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return true;
    }
    SDL_Rect r{clip.x0, clip.y0, clip.x1 - clip.x0, clip.y1 - clip.y0};
    SDL_RenderSetClipRect(renderer_, &r);
    return true;
}

void SdlRenderer::DrawItem(const tw::DrawItem& item) {
    float left = -item.pivot.x * item.size.x;
    float top = (1 - item.pivot.y) * item.size.y;
    switch (item.kind) {
        case DrawItem::Kind::Rect:
            FillRect(item, left, top);
            break;
        case DrawItem::Kind::Sprite:
            if (SDL_Texture* t = SpriteTexture(*item.sprite)) {
                if (item.sliced && item.sprite->border().any()) {
                    DrawSliced(t, item, left, top);
                } else {
                    DrawTexture(t, item, item.size.x, item.size.y, left, top);
                }
            }
            break;
        case DrawItem::Kind::Text: {
            TextTexture* t = TextFor(*item.text);
            if (t == nullptr) break;
            float w = static_cast<float>(t->width);
            float h = static_cast<float>(t->height);
            float x = left;
            if (item.text->hAlign == HAlign::Center) x = left + (item.size.x - w) / 2;
            if (item.text->hAlign == HAlign::Right) x = left + item.size.x - w;
            float y = top;
            if (item.text->vAlign == VAlign::Middle) y = top - (item.size.y - h) / 2;
            if (item.text->vAlign == VAlign::Bottom) y = top - item.size.y + h;
            DrawTexture(t->texture, item, w, h, x, y);
            break;
        }
    }
}

// A plain colour: a filled rectangle when it is upright (a clip cuts it exactly), the
// white texture stretched and turned otherwise.
void SdlRenderer::FillRect(const tw::DrawItem& item, float left, float top) {
    const Affine& m = item.world;
    if (m.b != 0 || m.c != 0 || m.a < 0 || m.d < 0) {
        if (white_ != nullptr) DrawTexture(white_, item, item.size.x, item.size.y, left, top);
        return;
    }
    float w = item.size.x * m.a;
    float h = item.size.y * m.d;
    if (w < 0.01f || h < 0.01f || item.color.a <= 0) return;
    Vec2 corner = m.Apply({left, top});
    SDL_FRect dest{corner.x, kCanvasHeight - corner.y, w, h};
    if (item.clipped) {
        float x0 = std::max(dest.x, item.clip.left);
        float x1 = std::min(dest.x + dest.w, item.clip.right);
        float y0 = std::max(dest.y, kCanvasHeight - item.clip.top);
        float y1 = std::min(dest.y + dest.h, kCanvasHeight - item.clip.bottom);
        if (x1 <= x0 || y1 <= y0) return;
        dest = {x0, y0, x1 - x0, y1 - y0};
    }
    if (measuring_ != nullptr) {
        Touch(dest, true);
        return;
    }
    SDL_SetRenderDrawColor(renderer_, Channel(item.color.r), Channel(item.color.g),
                           Channel(item.color.b), Channel(item.color.a));
    SDL_RenderFillRectF(renderer_, &dest);
}

// Draws a texture over the local box whose top-left corner is (left, top) in the
// element's space (y upward), placed, scaled and turned by the element's world matrix.
void SdlRenderer::DrawTexture(SDL_Texture* texture, const tw::DrawItem& item, float width,
                              float height, float left, float top, const SDL_Rect* part) {
    const Affine& m = item.world;
    float sx = m.ScaleX();
    float sy = m.ScaleY();
    float w = width * sx;
    float h = height * sy;
    if (w < 0.01f || h < 0.01f || item.color.a <= 0) return;
    Vec2 centre = m.Apply({left + width / 2, top - height / 2});
    SDL_FRect dest{centre.x - w / 2, kCanvasHeight - centre.y - h / 2, w, h};
    double angle = -m.RotationDegrees();
    SDL_RendererFlip flip = SDL_FLIP_NONE;
    if (m.Determinant() < 0) {
        // A mirrored matrix is a turn by the angle of its x axis after a mirror of y,
        // which is the same as a turn half a circle back after a mirror of x: the
        // smaller turn is taken, so a plain negative x scale is a plain mirror.
        if (std::fabs(angle) > 90) {
            flip = SDL_FLIP_HORIZONTAL;
            angle = angle > 0 ? angle - 180 : angle + 180;
        } else {
            flip = SDL_FLIP_VERTICAL;
        }
    }
    if (measuring_ == nullptr) {
        SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g),
                               Channel(item.color.b));
        SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
    }
    if (angle != 0 || flip != SDL_FLIP_NONE || !item.clipped) {
        Copy(texture, part, dest, angle, flip);
        return;
    }
    // Clipped by hand, taking the matching part of the texture: SDL's own clip rounds
    // the source to whole texels and drops a stretched 1 x 1 texture that is clipped by
    // more than half.
    float x0 = std::max(dest.x, item.clip.left);
    float x1 = std::min(dest.x + dest.w, item.clip.right);
    float y0 = std::max(dest.y, kCanvasHeight - item.clip.top);
    float y1 = std::min(dest.y + dest.h, kCanvasHeight - item.clip.bottom);
    if (x1 <= x0 || y1 <= y0) return;
    SDL_Rect whole{0, 0, 0, 0};
    if (part == nullptr) {
        SDL_QueryTexture(texture, nullptr, nullptr, &whole.w, &whole.h);
        part = &whole;
    }
    int tw = part->w, th = part->h;
    // Whole texels around the visible part: a plain colour's 1 x 1 texture stays whole.
    float tx = tw / dest.w, ty = th / dest.h;
    int u0 = std::clamp(static_cast<int>(std::floor((x0 - dest.x) * tx)), 0, tw - 1);
    int v0 = std::clamp(static_cast<int>(std::floor((y0 - dest.y) * ty)), 0, th - 1);
    int u1 = std::clamp(static_cast<int>(std::ceil((x1 - dest.x) * tx)), u0 + 1, tw);
    int v1 = std::clamp(static_cast<int>(std::ceil((y1 - dest.y) * ty)), v0 + 1, th);
    SDL_Rect src{part->x + u0, part->y + v0, u1 - u0, v1 - v0};
    SDL_FRect visible{x0, y0, x1 - x0, y1 - y0};
    Copy(texture, &src, visible, 0, SDL_FLIP_NONE);
}

void SdlRenderer::Copy(SDL_Texture* texture, const SDL_Rect* part, const SDL_FRect& dest,
                       double angle, int flip) {
    if (measuring_ != nullptr) {
        int w = 0, h = 0;
        if (part != nullptr) {
            w = part->w;
            h = part->h;
        } else {
            SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
        }
        // The software renderer blits an upright copy of the texture's own size as it
        // is; anything else it resamples.
        bool asIs = angle == 0 && flip == SDL_FLIP_NONE && static_cast<int>(dest.w) == w &&
                    static_cast<int>(dest.h) == h;
        if (angle == 0) {
            Touch(dest, asIs);
        } else {
            double rad = angle * M_PI / 180.0;
            float c = static_cast<float>(std::fabs(std::cos(rad)));
            float s = static_cast<float>(std::fabs(std::sin(rad)));
            float ew = dest.w * c + dest.h * s;
            float eh = dest.w * s + dest.h * c;
            Touch({dest.x + dest.w / 2 - ew / 2, dest.y + dest.h / 2 - eh / 2, ew, eh}, false);
        }
        return;
    }
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        // An opaque texture copied at its own size and full alpha comes out the same
        // without blending, and much faster in software.
        Uint8 alpha = 0;
        int w = 0, h = 0;
        bool plain = opaque_.contains(texture) && SDL_GetTextureAlphaMod(texture, &alpha) == 0 &&
                     alpha == 255;
        if (plain) {
            if (part != nullptr) {
                w = part->w;
                h = part->h;
            } else {
                SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
            }
            plain = dest.w == static_cast<float>(w) && dest.h == static_cast<float>(h);
        }
        if (plain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        if (!BlendOwn(texture, part, dest)) SDL_RenderCopyF(renderer_, texture, part, &dest);
        if (plain) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    } else {
        SDL_RenderCopyExF(renderer_, texture, part, &dest, angle, nullptr,
                          static_cast<SDL_RendererFlip>(flip));
    }
}

bool SdlRenderer::BlendOwn(SDL_Texture* texture, const SDL_Rect* part, const SDL_FRect& dest) {
    if (surface_ == nullptr) return false;
    int access = 0, w = 0, h = 0;
    SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
    if (SDL_QueryTexture(texture, nullptr, &access, &w, &h) != 0 ||
        access != SDL_TEXTUREACCESS_STREAMING || SDL_GetTextureBlendMode(texture, &mode) != 0 ||
        (mode != SDL_BLENDMODE_BLEND && mode != SDL_BLENDMODE_NONE))
        return false;
    const SDL_Rect src = part != nullptr ? *part : SDL_Rect{0, 0, w, h};
    // Placed as the software renderer places a copy: its rectangle cut to whole pixels.
    const SDL_Rect at{static_cast<int>(dest.x), static_cast<int>(dest.y), static_cast<int>(dest.w),
                      static_cast<int>(dest.h)};
    if (at.w != src.w || at.h != src.h) return false;
    SDL_Rect bounds{0, 0, surface_->w, surface_->h};
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderGetClipRect(renderer_, &clip);
    if (!SDL_RectEmpty(&clip) && !SDL_IntersectRect(&clip, &bounds, &bounds)) return true;
    SDL_Rect visible;
    if (!SDL_IntersectRect(&at, &bounds, &visible)) return true;
    Uint8 a = 255, r = 255, g = 255, b = 255;
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    void* pixels = nullptr;
    int pitch = 0;
    SDL_RenderFlush(renderer_);  // what was asked for before is under this copy
    if (SDL_LockTexture(texture, nullptr, &pixels, &pitch) != 0) return false;
    PixelRun run;
    run.srcPitch = pitch / 4;
    run.src = static_cast<const uint32_t*>(pixels) + (src.y + visible.y - at.y) * run.srcPitch +
              src.x + visible.x - at.x;
    run.dstPitch = surface_->pitch / 4;
    run.dst = static_cast<uint32_t*>(surface_->pixels) + visible.y * run.dstPitch + visible.x;
    run.width = visible.w;
    run.height = visible.h;
    run.tint = (uint32_t{a} << 24) | (uint32_t{r} << 16) | (uint32_t{g} << 8) | b;
    if (mode == SDL_BLENDMODE_NONE && run.tint == 0xffffffffu) {
        for (int y = 0; y < run.height; ++y)
            std::memcpy(run.dst + y * run.dstPitch, run.src + y * run.srcPitch,
                        static_cast<size_t>(run.width) * 4);
    } else {
        // An opaque picture (the only kind copied without blending) blends to itself.
        BlendPixels(run);
    }
    SDL_UnlockTexture(texture);
    return true;
}

bool SdlRenderer::FillOwn(const SDL_Rect& r) {
    if (surface_ == nullptr) return false;
    // SDL fills with stores that bypass the cache, and the copies that follow read it all
    // back from memory: plain stores leave it where they are about to be drawn over.
    SDL_RenderFlush(renderer_);
    const Uint32 colour =
        SDL_MapRGBA(surface_->format, kLetterbox.r, kLetterbox.g, kLetterbox.b, 255);
    const int pitch = surface_->pitch / 4;
    uint32_t* row = static_cast<uint32_t*>(surface_->pixels) + r.y * pitch + r.x;
    for (int y = 0; y < r.h; ++y, row += pitch) std::fill_n(row, r.w, colour);
    return true;
}

// A texture of ARGB pixels, readable when the renderer blends into its surface itself.
SDL_Texture* SdlRenderer::MakeTexture(int width, int height, const void* pixels, int pitch) {
    SDL_Texture* t = SDL_CreateTexture(
        renderer_, SDL_PIXELFORMAT_ARGB8888,
        surface_ != nullptr ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, width,
        height);
    if (t == nullptr) return nullptr;
    SDL_UpdateTexture(t, nullptr, pixels, pitch);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    return t;
}

// Records the pixels a copy may touch, with a pixel to spare for rounding and filtering.
void SdlRenderer::Touch(const SDL_FRect& dest, bool exact) {
    PixelBox box{static_cast<int>(std::floor(dest.x)) - 1, static_cast<int>(std::floor(dest.y)) - 1,
                 static_cast<int>(std::ceil(dest.x + dest.w)) + 2,
                 static_cast<int>(std::ceil(dest.y + dest.h)) + 2};
    measuring_->box = measuring_->box.Union(box);
    measuring_->cutsExactly = measuring_->cutsExactly && exact;
}

// Nine pieces: the corners keep their size, the edges stretch along and the middle both
// ways, so rounded frames and buttons keep their corners at any size. Borders larger
// than the rectangle shrink in proportion.
void SdlRenderer::DrawSliced(SDL_Texture* texture, const tw::DrawItem& item, float left,
                             float top) {
    const Sprite& sprite = *item.sprite;
    const SliceBorder& b = sprite.border();
    float w = item.size.x;
    float h = item.size.y;
    float fx = std::min(1.0f, w / std::max(1, b.left + b.right));
    float fy = std::min(1.0f, h / std::max(1, b.top + b.bottom));
    const float dx[4] = {0, b.left * fx, w - b.right * fx, w};
    const float dy[4] = {0, b.top * fy, h - b.bottom * fy, h};
    const int sx[4] = {0, b.left, sprite.width() - b.right, sprite.width()};
    const int sy[4] = {0, b.top, sprite.height() - b.bottom, sprite.height()};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            float pw = dx[col + 1] - dx[col];
            float ph = dy[row + 1] - dy[row];
            SDL_Rect src{sx[col], sy[row], sx[col + 1] - sx[col], sy[row + 1] - sy[row]};
            if (pw <= 0 || ph <= 0 || src.w <= 0 || src.h <= 0) continue;
            DrawTexture(texture, item, pw, ph, left + dx[col], top - dy[row], &src);
        }
    }
}

SDL_Texture* SdlRenderer::SpriteTexture(const Sprite& sprite) {
    if (!sprite.hasPixels()) return nullptr;
    auto it = sprites_.find(sprite.id());
    if (it != sprites_.end()) {
        it->second.lastUsed = frame_;
        return it->second.texture;
    }
    SDL_Texture* t =
        MakeTexture(sprite.width(), sprite.height(), sprite.pixels().data(), sprite.width() * 4);
    if (t == nullptr) return nullptr;
    if (std::all_of(sprite.pixels().begin(), sprite.pixels().end(),
                    [](uint32_t p) { return (p >> 24) == 255; }))
        opaque_.insert(t);
    sprite.ReleaseMemory();  // the texture holds the pixels now
    sprites_[sprite.id()] = {t, frame_};
    return t;
}

SdlRenderer::TextTexture* SdlRenderer::TextFor(const Text& text) {
    int wrapWidth = text.wrap ? std::max(1, static_cast<int>(text.object().size.x)) : 0;
    std::string key = text.text;
    key += '\0';
    key += std::to_string(text.fontSize) + (text.bold ? "b" : "r") + std::to_string(wrapWidth) +
           std::to_string(static_cast<int>(text.hAlign));
    TextTexture& entry = texts_[&text];
    entry.lastUsed = frame_;
    if (entry.texture != nullptr && entry.key == key) return &entry;
    if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    entry = TextTexture{key, nullptr, 0, 0, frame_};
    TTF_Font* font = fonts_.Get(text.fontSize, text.bold);
    if (font == nullptr) return nullptr;
    // Drawn white once; the colour is applied when it is drawn, so colour changes are free.
    SDL_Color white{255, 255, 255, 255};
    SDL_Surface* surface = nullptr;
    if (wrapWidth > 0) {
        int align = text.hAlign == HAlign::Left    ? TTF_WRAPPED_ALIGN_LEFT
                    : text.hAlign == HAlign::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                   : TTF_WRAPPED_ALIGN_CENTER;
        TTF_SetFontWrappedAlign(font, align);
        surface = TTF_RenderUTF8_Blended_Wrapped(font, text.text.c_str(), white,
                                                 static_cast<Uint32>(wrapWidth));
    } else {
        surface = TTF_RenderUTF8_Blended(font, text.text.c_str(), white);
    }
    if (surface == nullptr) return nullptr;
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888 && !SDL_MUSTLOCK(surface)) {
        entry.texture = MakeTexture(surface->w, surface->h, surface->pixels, surface->pitch);
    } else {
        entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        if (entry.texture != nullptr) {
            SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
            SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
        }
    }
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture == nullptr) return nullptr;
    return &entry;
}

void SdlRenderer::Sweep() {
    // Textures of sprites and texts not drawn for a while are let go (a text whose
    // element was destroyed, a replaced picture).
    std::erase_if(sprites_, [&](auto& kv) {
        if (frame_ - kv.second.lastUsed < kEvictAfterFrames) return false;
        opaque_.erase(kv.second.texture);
        SDL_DestroyTexture(kv.second.texture);
        return true;
    });
    std::erase_if(texts_, [&](auto& kv) {
        if (frame_ - kv.second.lastUsed < kEvictAfterFrames) return false;
        if (kv.second.texture != nullptr) SDL_DestroyTexture(kv.second.texture);
        return true;
    });
}

}  // namespace tw
