#include "state/sound/sound_effects.h"
#include "state/sound/synth.h"
#include "state/sound/timbres.h"

namespace tw::sound_recipe {

using namespace synth;

// A riffle: a run of quick papery ticks over a soft swish, then the deck squares up.
std::vector<float> Shuffle() {
    std::vector<float> out = Silence(0.72);
    constexpr int kTicks = 18;
    for (int i = 0; i < kTicks; ++i) {
        const double u = static_cast<double>(i) / (kTicks - 1);
        const double t = 0.03 + 0.5 * (u - 0.12 * u * (1.0 - u));  // slightly quicker mid-run
        const double gain = 0.55 + 0.45 * ((i * 7) % 5) / 4.0;
        AddNoise(out, {.start = t,
                       .fromHz = 4200,
                       .toHz = 2800,
                       .q = 1.4,
                       .gain = gain,
                       .env = {.attack = 0.0008, .decay = 0.006, .length = 0.016, .release = 0.006},
                       .seed = 100u + static_cast<uint64_t>(i)});
    }
    AddNoise(out, {.start = 0.02,
                   .fromHz = 1500,
                   .toHz = 3000,
                   .q = 0.6,
                   .gain = 0.22,
                   .env = {.attack = 0.2, .length = 0.42, .release = 0.12},
                   .seed = 11});
    AddNoise(out, {.start = 0.6,
                   .fromHz = 900,
                   .toHz = 500,
                   .lowPass = true,
                   .gain = 1.6,
                   .env = {.attack = 0.002, .decay = 0.015, .length = 0.05, .release = 0.03},
                   .seed = 12});
    LowPass(out, 9000);  // papery, without the hiss above
    return out;
}

// A card skims off the deck: a short high swish ending in a light tick.
std::vector<float> DealCard() {
    std::vector<float> out = Silence(0.16);
    AddNoise(out, {.fromHz = 5500,
                   .toHz = 2400,
                   .q = 0.9,
                   .env = {.attack = 0.012, .decay = 0.04, .length = 0.1, .release = 0.035},
                   .seed = 21});
    AddNoise(out, {.start = 0.085,
                   .fromHz = 3200,
                   .toHz = 3200,
                   .q = 2.0,
                   .gain = 0.7,
                   .env = {.attack = 0.0008, .decay = 0.005, .length = 0.014, .release = 0.006},
                   .seed = 22});
    LowPass(out, 9000);  // papery, without the hiss above
    return out;
}

// A card settles on the table: a soft, dull tap.
std::vector<float> CardLand() {
    std::vector<float> out = Silence(0.14);
    AddNoise(out, {.fromHz = 1800,
                   .toHz = 900,
                   .lowPass = true,
                   .env = {.attack = 0.001, .decay = 0.012, .length = 0.05, .release = 0.03},
                   .seed = 31});
    AddNote(out, {.hz = 170,
                  .endHz = 115,
                  .gain = 0.35,
                  .env = {.attack = 0.002, .decay = 0.025, .length = 0.08, .release = 0.04},
                  .timbre = timbre::kSine});
    return out;
}

// Cards slide across the felt: a rising airy swish with a papery edge.
std::vector<float> MovePile() {
    std::vector<float> out = Silence(0.3);
    AddNoise(out, {.fromHz = 1300,
                   .toHz = 3600,
                   .q = 1.1,
                   .env = {.attack = 0.09, .length = 0.17, .release = 0.12},
                   .seed = 41});
    AddNoise(out, {.start = 0.02,
                   .fromHz = 7000,
                   .toHz = 6000,
                   .q = 0.8,
                   .gain = 0.3,
                   .env = {.attack = 0.05, .length = 0.14, .release = 0.1},
                   .seed = 42});
    LowPass(out, 9000);  // papery, without the hiss above
    return out;
}

// A move is done: one gentle, bright chime with a quieter octave above.
std::vector<float> MoveFinish() {
    std::vector<float> out = Silence(0.6);
    AddNote(out, {.hz = NoteHz(88),  // E6
                  .env = {.attack = 0.003, .decay = 0.16, .length = 0.48, .release = 0.1},
                  .timbre = timbre::kBell});
    AddNote(out, {.start = 0.025,
                  .hz = NoteHz(100),
                  .gain = 0.18,
                  .env = {.attack = 0.003, .decay = 0.08, .length = 0.3, .release = 0.08},
                  .timbre = timbre::kSine});
    return out;
}

// A move that cannot be made: a low, soft wooden bonk that sags in pitch.
std::vector<float> MoveFail() {
    std::vector<float> out = Silence(0.3);
    AddNote(out, {.hz = 210,
                  .endHz = 150,
                  .env = {.attack = 0.004, .decay = 0.07, .length = 0.22, .release = 0.07},
                  .timbre = timbre::kKnock});
    AddNote(out, {.hz = 105,
                  .endHz = 80,
                  .gain = 0.4,
                  .env = {.attack = 0.004, .decay = 0.06, .length = 0.2, .release = 0.06},
                  .timbre = timbre::kSine});
    return out;
}

}  // namespace tw::sound_recipe
