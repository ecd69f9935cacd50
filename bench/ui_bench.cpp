// One busy frame of the user interface: 300 images (a third of them sprites) and 60
// texts on a 540 x 960 canvas, with a press and release hit-tested every frame.
// BM_DrawFrame draws it with the software renderer (a full redraw each time);
// BM_HeadlessFrame runs the same frame with no renderer: layout and input only.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/app/sdl_context.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/render/sdl_renderer.h"
#include "platform/render/sprite.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct BusyFrame {
    Scene scene;
    PointerInput input{scene};
    SpriteRef card;

    BusyFrame() {
        std::vector<uint32_t> pixels(60 * 84, 0xfff4efe2u);
        card = std::make_shared<Sprite>("card", 60, 84, std::move(pixels));
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.localPosition = {270, 480, 0};
        canvas.size = {540, 960};
        canvas.AddComponent<Canvas>();
        for (int i = 0; i < 300; ++i) {
            SceneObject& o = scene.CreateObject("Image" + std::to_string(i), &canvas);
            o.localPosition = {-240.0f + 24 * static_cast<float>(i % 20),
                               -440.0f + 58 * static_cast<float>(i / 20), 0};
            Image& image = o.AddComponent<Image>();
            if (i % 3 == 0) {
                image.sprite = card;
                image.SetNativeSize();  // natural size: no scaling cost
            } else {
                o.size = {40, 40};
                image.color = Color{0.2f + 0.002f * static_cast<float>(i), 0.5f, 0.4f, 1};
            }
            if (i % 10 == 0) o.AddComponent<Button>().targetGraphic = &image;
        }
        for (int i = 0; i < 60; ++i) {
            SceneObject& o = scene.CreateObject("Text" + std::to_string(i), &canvas);
            o.localPosition = {-180.0f + 120 * static_cast<float>(i % 4),
                               -420.0f + 58 * static_cast<float>(i / 4), 0};
            o.size = {110, 30};
            Text& text = o.AddComponent<Text>();
            text.text = "Label " + std::to_string(i);
            text.fontSize = 18;
        }
    }
    void Frame() {
        input.Press({100, 300});
        input.Release({100, 300});
        scene.Tick(kDt);
    }
};

void BM_DrawFrame(benchmark::State& state) {
    Log::SetEchoToStderr(false);
    SdlContext sdl(false);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    {
        BusyFrame frame;
        SdlRenderer renderer(software);
        frame.scene.SetRenderer(&renderer);
        frame.Frame();  // rasterises the texts once
        for (auto _ : state) {
            renderer.RequestRedraw();
            frame.Frame();
        }
        state.counters["frames_drawn"] = renderer.framesDrawn();
        frame.scene.SetRenderer(nullptr);
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_DrawFrame)->Unit(benchmark::kMicrosecond);

void BM_HeadlessFrame(benchmark::State& state) {
    BusyFrame frame;
    for (auto _ : state) frame.Frame();
}
BENCHMARK(BM_HeadlessFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
