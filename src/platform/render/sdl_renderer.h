#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/core/renderer.h"
#include "platform/render/draw_list.h"
#include "platform/render/fonts.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Rect;

namespace tw {

class Sprite;
class Text;

// Draws a scene with an SDL renderer (the window's, or a software one for screenshots)
// on a canvas of fixed logical size, scaled to fit the output. A frame whose drawing is
// the same as the last one shown is skipped unless a redraw was asked for.
class SdlRenderer final : public Renderer {
  public:
    static constexpr int kCanvasWidth = 540;
    static constexpr int kCanvasHeight = 960;

    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(Scene& scene) override;
    // The next frame is drawn even if nothing changed (the window was exposed or resized).
    void RequestRedraw() { redraw_ = true; }
    int framesDrawn() const { return framesDrawn_; }

  private:
    struct TextTexture {
        std::string key;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int64_t lastUsed = 0;
    };
    void DrawItem(const tw::DrawItem& item);
    void SetClip(const tw::DrawItem& item);
    void DrawTexture(SDL_Texture* texture, const tw::DrawItem& item, float width, float height,
                     float left, float top, const SDL_Rect* part = nullptr);
    void DrawSliced(SDL_Texture* texture, const tw::DrawItem& item, float left, float top);
    SDL_Texture* SpriteTexture(const Sprite& sprite);
    TextTexture* TextFor(const Text& text);
    void Sweep();

    SDL_Renderer* renderer_;
    Fonts fonts_;
    DrawList list_;
    SDL_Texture* white_ = nullptr;
    struct CachedSprite {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };
    std::unordered_map<uint64_t, CachedSprite> sprites_;
    std::unordered_map<const Text*, TextTexture> texts_;
    uint64_t lastSignature_ = 0;
    bool redraw_ = true;
    int framesDrawn_ = 0;
    int64_t frame_ = 0;
};

}  // namespace tw
