#include <array>

#include "state/sound/sound_effects.h"
#include "state/sound/synth.h"
#include "state/sound/timbres.h"

namespace tw::sound_recipe {

using namespace synth;

namespace {

// Air moving past: a band of noise sweeping from one pitch to another.
std::vector<float> Whoosh(double fromHz, double toHz, const Envelope& env, uint64_t seed) {
    std::vector<float> out = Silence(env.Duration() + 0.01);
    AddNoise(out, {.fromHz = fromHz, .toHz = toHz, .q = 0.9, .env = env, .seed = seed});
    AddNoise(out, {.fromHz = fromHz * 0.5,
                   .toHz = toHz * 0.5,
                   .q = 2.5,
                   .gain = 0.5,
                   .env = env,
                   .seed = seed + 1});
    LowPass(out, 4500);  // soft air, not hiss
    return out;
}

}  // namespace

// Something pops into view: a quick rising whoop.
std::vector<float> ScaleIn() {
    std::vector<float> out = Silence(0.3);
    AddNote(out, {.hz = 330,
                  .endHz = 880,
                  .env = {.attack = 0.02, .length = 0.17, .release = 0.09},
                  .timbre = timbre::kPluck});
    AddNoise(out, {.fromHz = 1800,
                   .toHz = 4500,
                   .q = 1.0,
                   .gain = 0.25,
                   .env = {.attack = 0.05, .length = 0.12, .release = 0.08},
                   .seed = 141});
    return out;
}

// The moves reach the combo length: a bright ding-ding, a fifth apart.
std::vector<float> ComboCountReached() {
    std::vector<float> out = Silence(0.62);
    constexpr std::array<double, 2> kNotes{81, 88};  // A5, E6
    AddRun(out, kNotes, 0.0, 0.1,
           {.gain = 0.7,
            .env = {.attack = 0.002, .decay = 0.12, .length = 0.4, .release = 0.1},
            .timbre = timbre::kPluck},
           1.1);
    return out;
}

// A lock springs open: two small mechanical clicks, then a rising shimmer.
std::vector<float> Unlock() {
    std::vector<float> out = Silence(0.8);
    constexpr std::array<double, 2> kClickHz{3800, 2600};
    for (size_t i = 0; i < kClickHz.size(); ++i) {
        const double t = 0.06 * static_cast<double>(i);
        AddNoise(out, {.start = t,
                       .fromHz = kClickHz[i],
                       .toHz = kClickHz[i],
                       .q = 3.0,
                       .gain = 1.5,
                       .env = {.attack = 0.0005, .decay = 0.004, .length = 0.012, .release = 0.005},
                       .seed = 171u + i});
        AddNote(out, {.start = t,
                      .hz = kClickHz[i] * 0.6,
                      .gain = 0.35,
                      .env = {.attack = 0.0005, .decay = 0.01, .length = 0.03, .release = 0.01},
                      .timbre = timbre::kSine});
    }
    constexpr std::array<double, 4> kShimmer{88, 91, 96, 100};  // E6 G6 C7 E7
    AddRun(out, kShimmer, 0.14, 0.045,
           {.gain = 0.35,
            .env = {.attack = 0.003, .decay = 0.18, .length = 0.4, .release = 0.1},
            .timbre = timbre::kGlass},
           0.9);
    AddNoise(out, {.start = 0.14,
                   .fromHz = 6000,
                   .toHz = 9500,
                   .q = 1.5,
                   .gain = 0.08,
                   .env = {.attack = 0.06, .length = 0.25, .release = 0.25},
                   .seed = 175});
    return out;
}

// A window opens: a soft whoosh that rises and swells in.
std::vector<float> WindowIn() {
    return Whoosh(500, 2600, {.attack = 0.17, .length = 0.2, .release = 0.06}, 181);
}

// A window closes: the same air falling away.
std::vector<float> WindowOut() {
    return Whoosh(2600, 500, {.attack = 0.02, .decay = 0.08, .length = 0.18, .release = 0.08}, 191);
}

// Something went wrong: two short, soft hollow tones, the second lower.
std::vector<float> Error() {
    std::vector<float> out = Silence(0.34);
    constexpr std::array<double, 2> kNotes{71, 66};  // B4, F#4
    AddRun(out, kNotes, 0.0, 0.15,
           {.gain = 0.8,
            .env = {.attack = 0.006, .decay = 0.2, .length = 0.1, .release = 0.035},
            .timbre = timbre::kHollow});
    return out;
}

// Let's go: a little pop and a bright, plucked major chord.
std::vector<float> Play() {
    std::vector<float> out = Silence(0.48);
    AddNote(out, {.hz = 500,
                  .endHz = 1100,
                  .gain = 0.5,
                  .env = {.attack = 0.002, .decay = 0.01, .length = 0.03, .release = 0.01},
                  .timbre = timbre::kSine});
    constexpr std::array<double, 3> kChord{74, 78, 81};  // D major
    AddRun(out, kChord, 0.03, 0.018,
           {.gain = 0.5,
            .env = {.attack = 0.002, .decay = 0.1, .length = 0.3, .release = 0.1},
            .timbre = timbre::kPluck},
           1.05);
    return out;
}

}  // namespace tw::sound_recipe
