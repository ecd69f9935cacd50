/*
 * Synthesises the trophy, award and end-of-game sounds, each into a fresh buffer of samples. A
 * recipe starts from silence of a fixed length, mixes notes and noise into it, and leaves work on
 * the whole mix, such as echo, fade or low-pass, until after that. The four awards share Award and
 * differ in notes, spacing, ring, timbre and length. The sparkle's seeds are fixed, so its pings
 * fall the same way each time.
 */
#include <array>

#include "platform/core/random.h"

#include "state/sound/sound_effects.h"
#include "state/sound/synth.h"
#include "state/sound/timbres.h"

namespace tw::sound_recipe {

using namespace synth;

namespace {

// High, quiet pings over an airy hiss: the sparkle of something precious.
void AddSparkle(std::vector<float>& out, double start, double span, int count, double gain,
                uint64_t seed) {
    constexpr std::array<double, 6> kPentatonic{96, 98, 100, 103, 105, 108};  // C7 up
    Random rng(seed);
    for (int i = 0; i < count; ++i) {
        // Each ping has a slot of span / count seconds and is shifted in it by half a slot times
        // rng.Value(), so the pings stay spread out yet uneven. With span 0.5 and count 7 a slot
        // is about 0.071 s.
        const double t = start + span * (i + 0.5 * rng.Value()) / count;
        // The bound 6 is the size of kPentatonic; change the two together.
        const double pitch = kPentatonic[static_cast<size_t>(rng.Range(0, 6))];
        // The gain falls in a straight line: for count 7, from the full gain at i = 0 to about
        // 0.49 of it at i = 6.
        AddNote(out, {.start = t,
                      .hz = NoteHz(pitch),
                      .gain = gain * (1.0 - 0.6 * i / count),
                      .env = {.attack = 0.002, .decay = 0.05, .length = 0.14, .release = 0.05},
                      .timbre = timbre::kSine});
    }
    AddNoise(out, {.start = start,
                   .fromHz = 6500,
                   .toHz = 9000,
                   .q = 0.8,
                   .gain = 0.5 * gain,
                   .env = {.attack = 0.08, .length = span * 0.6, .release = span * 0.5},
                   .seed = seed + 1});
}

// A rising award arpeggio: the grander the award, the more notes, the higher and the
// brighter it goes.
std::vector<float> Award(std::span<const double> pitches, double spacing, double ring,
                         std::span<const Partial> colour, double seconds) {
    std::vector<float> out = Silence(seconds);
    const Note shape{.gain = 0.8,
                     .env = {.attack = 0.004, .decay = 0.22, .length = 0.45, .release = 0.12},
                     .timbre = colour};
    // The last pitch is held back for the ringing top note, so pitches needs at least one entry:
    // with none, size() - 1 would wrap round.
    AddRun(out, pitches.first(pitches.size() - 1), 0.0, spacing, shape, 1.04);
    // The top note rings on; the chord under it holds it up.
    Note top = shape;
    // Where the run's next note would fall: for the diamond's seven notes at 0.065 s this is 6 *
    // 0.065 = 0.39 s.
    top.start = spacing * static_cast<double>(pitches.size() - 1);
    top.env = {.attack = 0.004, .decay = ring * 0.5, .length = ring, .release = 0.2};
    top.gain = 0.95;
    top.hz = NoteHz(pitches.back());
    AddNote(out, top);
    // At most the first three notes, and not the top one again: bronze (60, 64, 67) gets 60 and
    // 64, diamond gets 72, 76 and 79. They reuse the top note's start and envelope, so all of them
    // sound together.
    for (size_t i = 0; i + 1 < pitches.size() && i < 3; ++i) {
        top.hz = NoteHz(pitches[i]);
        top.gain = 0.3;
        AddNote(out, top);
    }
    AddEcho(out, 0.12, 0.3, 0.25);
    // Comes after the echo, so that the repeats are faded along with the notes.
    FadeEdges(out, 0.0, 0.05);
    return out;
}

}  // namespace

// A trophy appears: a soft shimmer that swells and melts away.
std::vector<float> TrophyFade() {
    std::vector<float> out = Silence(0.8);
    AddSparkle(out, 0.02, 0.5, 7, 0.5, 71);
    AddNote(out, {.hz = NoteHz(84),
                  .endHz = NoteHz(91),
                  .gain = 0.25,
                  .env = {.attack = 0.25, .length = 0.35, .release = 0.35},
                  .timbre = timbre::kWarm});
    return out;
}

// A trophy lands in the case: a soft thump and a ringing major chord.
std::vector<float> TrophyDeliver() {
    std::vector<float> out = Silence(0.95);
    AddNote(out, {.hz = 130,
                  .endHz = 85,
                  .gain = 0.8,
                  .env = {.attack = 0.003, .decay = 0.06, .length = 0.16, .release = 0.06},
                  .timbre = timbre::kSine});
    constexpr std::array<double, 4> kChord{72, 76, 79, 84};  // C major
    // The notes start only 0.012 s apart, at 0.02, 0.032, 0.044 and 0.056 s, so they are heard as
    // one chord, lightly strummed.
    AddRun(out, kChord, 0.02, 0.012,
           {.gain = 0.45,
            .env = {.attack = 0.003, .decay = 0.3, .length = 0.75, .release = 0.15},
            .timbre = timbre::kBell},
           0.9);
    return out;
}

std::vector<float> AwardDiamond() {
    constexpr std::array<double, 7> kNotes{72, 76, 79, 84, 88, 91, 96};
    std::vector<float> out = Award(kNotes, 0.065, 0.9, timbre::kGlass, 1.6);
    // Starts just after the top note, which comes in at 0.39 s.
    AddSparkle(out, 0.4, 0.8, 9, 0.35, 91);
    // Award has already faded its own mix, but the sparkle was added after that, so the sum is
    // faded again.
    FadeEdges(out, 0.0, 0.05);
    return out;
}

std::vector<float> AwardGold() {
    // The diamond's first five notes. The top one starts at 4 * 0.08 = 0.32 s and rings for 0.75
    // s, to 1.07 s, which leaves the rest of the 1.3 s for the echo.
    constexpr std::array<double, 5> kNotes{72, 76, 79, 84, 88};
    return Award(kNotes, 0.08, 0.75, timbre::kBell, 1.3);
}

std::vector<float> AwardSilver() {
    constexpr std::array<double, 4> kNotes{67, 72, 76, 79};
    return Award(kNotes, 0.09, 0.6, timbre::kPluck, 1.1);
}

std::vector<float> AwardBronze() {
    constexpr std::array<double, 3> kNotes{60, 64, 67};
    return Award(kNotes, 0.1, 0.5, timbre::kWarm, 0.9);
}

// The game is won: a warm cadence, a short G chord resolving onto a held C chord.
std::vector<float> Finish() {
    std::vector<float> out = Silence(1.4);
    constexpr std::array<double, 4> kDominant{55, 59, 62, 67};
    constexpr std::array<double, 5> kTonic{48, 60, 64, 67, 72};
    AddRun(out, kDominant, 0.0, 0.015,
           {.gain = 0.4,
            .env = {.attack = 0.004, .decay = 0.15, .length = 0.2, .release = 0.08},
            .timbre = timbre::kPluck});
    // The last note of the G chord starts at 0.045 s and lasts 0.2 s, to 0.245 s, so the C chord
    // follows without a gap. The bell note below shares this start of 0.24 s; move them together.
    AddRun(out, kTonic, 0.24, 0.02,
           {.gain = 0.42,
            .env = {.attack = 0.006, .decay = 0.5, .length = 0.95, .release = 0.2},
            .timbre = timbre::kPluck});
    AddNote(out, {.start = 0.24,
                  .hz = NoteHz(84),
                  .gain = 0.3,
                  .env = {.attack = 0.004, .decay = 0.3, .length = 0.9, .release = 0.2},
                  .timbre = timbre::kBell});
    AddEcho(out, 0.15, 0.25, 0.2);
    FadeEdges(out, 0.0, 0.05);
    return out;
}

// The game ends without a trophy: a soft, slow falling figure, nothing harsh.
std::vector<float> Fail() {
    std::vector<float> out = Silence(1.3);
    constexpr std::array<double, 4> kFall{64, 62, 60, 57};  // E D C A
    AddRun(out, std::span(kFall).first(3), 0.0, 0.22,
           {.gain = 0.6,
            .env = {.attack = 0.02, .decay = 0.25, .length = 0.3, .release = 0.1},
            .timbre = timbre::kHollow},
           0.92);
    // The fourth note of the fall, apart from the run because it is held longer. Its start is 3 *
    // 0.22 = 0.66 s, which keeps the run's pace, so a new spacing needs a new start here and in
    // the note below.
    AddNote(out, {.start = 0.66,
                  .hz = NoteHz(kFall[3]),
                  .gain = 0.5,
                  .env = {.attack = 0.02, .decay = 0.35, .length = 0.5, .release = 0.12},
                  .timbre = timbre::kHollow});
    // The same A an octave lower, as a quiet floor under the last note.
    AddNote(out, {.start = 0.66,
                  .hz = NoteHz(45),
                  .gain = 0.25,
                  .env = {.attack = 0.03, .decay = 0.4, .length = 0.5, .release = 0.12},
                  .timbre = timbre::kSine});
    LowPass(out, 2500);
    return out;
}

}  // namespace tw::sound_recipe
