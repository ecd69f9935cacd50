#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/core/renderer.h"
#include "platform/render/damage_tracker.h"
#include "platform/render/draw_list.h"
#include "platform/render/fonts.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Rect;
struct SDL_FRect;

namespace tw {

class Sprite;
class Text;

// Draws a scene with an SDL renderer on a canvas of fixed logical size. A frame whose
// drawing is the same as the last one shown is skipped unless a redraw was asked for;
// otherwise only the parts of the canvas whose items changed are drawn again (see
// DamageTracker), which needs a canvas that keeps its pixels between frames:
// - Output::Direct: the renderer's own output is the canvas (a surface of the canvas
//   size, as for screenshots and the software window); onDrawn shows the parts drawn.
//   Given that surface, upright copies at a picture's own size are blended into it by
//   the renderer itself (BlendPixels), its textures kept readable for that.
// - Output::Texture: the canvas is a target texture, copied scaled to the renderer's
//   window and presented after each drawn frame (the accelerated window).
class SdlRenderer final : public Renderer {
  public:
    static constexpr int kCanvasWidth = 540;
    static constexpr int kCanvasHeight = 960;
    enum class Output { Direct, Texture };

    explicit SdlRenderer(SDL_Renderer* renderer, Output output = Output::Direct,
                         SDL_Surface* surface = nullptr);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void Render(Scene& scene) override;
    // The next frame is drawn whole even if nothing changed (exposed, resized).
    void RequestRedraw() { redraw_ = true; }
    // Off: every drawn frame is drawn whole (comparisons and benchmarks).
    void SetPartialRedraw(bool on) { partial_ = on; }
    int framesDrawn() const { return framesDrawn_; }
    // The parts of the canvas the last drawn frame drew, in canvas pixels (y down).
    const std::vector<PixelBox>& drawnBoxes() const { return damage_.boxes(); }
    bool lastFrameWhole() const { return damage_.full(); }
    // Output::Direct: called after each drawn frame with the parts it drew.
    std::function<void(const std::vector<PixelBox>& boxes, bool whole)> onDrawn;

  private:
    struct TextTexture {
        std::string key;
        SDL_Texture* texture = nullptr;
        int width = 0;
        int height = 0;
        int64_t lastUsed = 0;
    };
    // While an item is measured, its copies are recorded instead of drawn.
    struct Footprint {
        PixelBox box;
        bool cutsExactly = true;
    };
    void Measure(const tw::DrawItem& item, uint64_t hash, DrawnItem& out);
    void DrawParts(const std::vector<PixelBox>& boxes, bool whole);
    void DrawItem(const tw::DrawItem& item);
    bool SetClip(const tw::DrawItem& item, const PixelBox* box);
    void DrawTexture(SDL_Texture* texture, const tw::DrawItem& item, float width, float height,
                     float left, float top, const SDL_Rect* part = nullptr);
    void DrawSliced(SDL_Texture* texture, const tw::DrawItem& item, float left, float top);
    void FillRect(const tw::DrawItem& item, float left, float top);
    void Copy(SDL_Texture* texture, const SDL_Rect* part, const SDL_FRect& dest, double angle,
              int flip);
    // The copy blended straight into the surface; false when it is SDL's to draw.
    bool BlendOwn(SDL_Texture* texture, const SDL_Rect* part, const SDL_FRect& dest);
    // Output::Direct with its surface: the part about to be drawn, cleared by hand.
    bool FillOwn(const SDL_Rect& r);
    SDL_Texture* MakeTexture(int width, int height, const void* pixels, int pitch);
    void Touch(const SDL_FRect& dest, bool exact);
    SDL_Texture* SpriteTexture(const Sprite& sprite);
    TextTexture* TextFor(const Text& text);
    void Sweep();

    SDL_Renderer* renderer_;
    Output output_;
    SDL_Texture* canvas_ = nullptr;   // Output::Texture
    SDL_Surface* surface_ = nullptr;  // Output::Direct's surface, when blended into
    Fonts fonts_;
    DrawList list_;
    SDL_Texture* white_ = nullptr;
    struct CachedSprite {
        SDL_Texture* texture = nullptr;
        int64_t lastUsed = 0;
    };
    std::unordered_map<uint64_t, CachedSprite> sprites_;
    // Textures of sprites without a transparent pixel: copied as they are, they need no
    // blending, which the software renderer does a pixel at a time.
    std::unordered_set<const SDL_Texture*> opaque_;
    std::unordered_map<const Text*, TextTexture> texts_;
    std::vector<DrawnItem> drawn_;
    std::vector<uint64_t> hashes_;
    DamageTracker damage_{kCanvasWidth, kCanvasHeight};
    Footprint* measuring_ = nullptr;
    uint64_t lastSignature_ = 0;
    bool changing_ = false;  // the last frame collected changed the list
    bool redraw_ = true;
    bool partial_ = true;
    int framesDrawn_ = 0;
    int64_t frame_ = 0;
};

}  // namespace tw
