#include "platform/render/sdl_renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/core/scene.h"
#include "platform/render/sprite.h"
#include "platform/ui/text.h"

namespace tw {
namespace {
constexpr int64_t kEvictAfterFrames = 600;

Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RenderSetLogicalSize(renderer_, kCanvasWidth, kCanvasHeight);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1);
    if (white_ != nullptr) {
        uint32_t px = 0xffffffffu;
        SDL_UpdateTexture(white_, nullptr, &px, 4);
        SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
    }
}

SdlRenderer::~SdlRenderer() {
    for (auto& [id, entry] : sprites_) SDL_DestroyTexture(entry.texture);
    for (auto& [text, entry] : texts_) {
        if (entry.texture != nullptr) SDL_DestroyTexture(entry.texture);
    }
    if (white_ != nullptr) SDL_DestroyTexture(white_);
}

void SdlRenderer::Render(Scene& scene) {
    ++frame_;
    list_.Collect(scene);
    uint64_t signature = list_.Signature();
    if (!redraw_ && signature == lastSignature_) return;
    lastSignature_ = signature;
    redraw_ = false;
    SDL_SetRenderDrawColor(renderer_, 8, 20, 14, 255);  // the letterbox around the canvas
    SDL_RenderClear(renderer_);
    bool clipping = false;
    ClipBox clip;
    for (const tw::DrawItem& item : list_.items()) {
        // SDL reads an empty clip rectangle as no clipping at all.
        if (item.clipped &&
            (item.clip.right <= item.clip.left || item.clip.top <= item.clip.bottom))
            continue;
        bool sameClip = item.clipped == clipping &&
                        (!clipping || std::memcmp(&item.clip, &clip, sizeof clip) == 0);
        if (!sameClip) SetClip(item);
        clipping = item.clipped;
        clip = item.clip;
        DrawItem(item);
    }
    if (clipping) SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderPresent(renderer_);
    ++framesDrawn_;
    if (frame_ % kEvictAfterFrames == 0) Sweep();
}

void SdlRenderer::SetClip(const tw::DrawItem& item) {
    if (!item.clipped) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // Canvas units with y upward to the renderer's logical pixels with y downward.
    int left = static_cast<int>(std::floor(item.clip.left));
    int top = static_cast<int>(std::floor(kCanvasHeight - item.clip.top));
    int right = static_cast<int>(std::ceil(item.clip.right));
    int bottom = static_cast<int>(std::ceil(kCanvasHeight - item.clip.bottom));
    SDL_Rect r{left, top, std::max(0, right - left), std::max(0, bottom - top)};
    SDL_RenderSetClipRect(renderer_, &r);
}

void SdlRenderer::DrawItem(const tw::DrawItem& item) {
    float left = -item.pivot.x * item.size.x;
    float top = (1 - item.pivot.y) * item.size.y;
    switch (item.kind) {
        case DrawItem::Kind::Rect:
            if (white_ != nullptr) DrawTexture(white_, item, item.size.x, item.size.y, left, top);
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
    SDL_RendererFlip flip = m.Determinant() < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE;
    SDL_SetTextureColorMod(texture, Channel(item.color.r), Channel(item.color.g),
                           Channel(item.color.b));
    SDL_SetTextureAlphaMod(texture, Channel(item.color.a));
    if (angle == 0 && flip == SDL_FLIP_NONE) {
        if (!item.clipped) {
            SDL_RenderCopyF(renderer_, texture, part, &dest);
            return;
        }
        // Clipped by hand, taking the matching part of the texture: SDL's own clip
        // rounds the source to whole texels and drops a stretched 1 x 1 texture that is
        // clipped by more than half.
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
        float sx = tw / dest.w, sy = th / dest.h;
        int u0 = std::clamp(static_cast<int>(std::floor((x0 - dest.x) * sx)), 0, tw - 1);
        int v0 = std::clamp(static_cast<int>(std::floor((y0 - dest.y) * sy)), 0, th - 1);
        int u1 = std::clamp(static_cast<int>(std::ceil((x1 - dest.x) * sx)), u0 + 1, tw);
        int v1 = std::clamp(static_cast<int>(std::ceil((y1 - dest.y) * sy)), v0 + 1, th);
        SDL_Rect src{part->x + u0, part->y + v0, u1 - u0, v1 - v0};
        SDL_FRect visible{x0, y0, x1 - x0, y1 - y0};
        SDL_RenderCopyF(renderer_, texture, &src, &visible);
    } else {
        SDL_RenderCopyExF(renderer_, texture, part, &dest, angle, nullptr, flip);
    }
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
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                       SDL_TEXTUREACCESS_STATIC, sprite.width(), sprite.height());
    if (t == nullptr) return nullptr;
    SDL_UpdateTexture(t, nullptr, sprite.pixels().data(), sprite.width() * 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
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
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture == nullptr) return nullptr;
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    return &entry;
}

void SdlRenderer::Sweep() {
    // Textures of sprites and texts not drawn for a while are let go (a text whose
    // element was destroyed, a replaced picture).
    std::erase_if(sprites_, [&](auto& kv) {
        if (frame_ - kv.second.lastUsed < kEvictAfterFrames) return false;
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
