// The window's presentation of a drawn canvas on a larger window (1080 x 1920, twice the
// canvas): BM_ShowScaled/0 copies the whole canvas, /1 one card's part (110 x 160), as a
// frame with one pulsing card does. The cost follows the part.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "platform/render/surface_scaler.h"

namespace tw {
namespace {

void BM_ShowScaled(benchmark::State& state) {
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, 1080, 1920, 32, SDL_PIXELFORMAT_RGB888);
    auto* px = static_cast<uint32_t*>(canvas->pixels);
    for (int i = 0; i < 540 * 960; ++i) px[i] = static_cast<uint32_t>(i * 2654435761u);
    SurfaceScaler scaler;
    const SDL_Rect area{0, 0, 1080, 1920};
    const PixelBox part =
        state.range(0) == 0 ? PixelBox{0, 0, 540, 960} : PixelBox{60, 90, 170, 250};
    for (auto _ : state) benchmark::DoNotOptimize(scaler.Show(*canvas, *out, area, part));
    SDL_FreeSurface(out);
    SDL_FreeSurface(canvas);
}
BENCHMARK(BM_ShowScaled)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tw
