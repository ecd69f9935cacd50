#include "state/sound/music_loop.h"

#include <algorithm>
#include <array>

#include "state/sound/sound_effects.h"
#include "state/sound/synth.h"
#include "state/sound/timbres.h"

namespace tw::sound_recipe {

using namespace synth;

namespace {

constexpr double kBeat = 36750.0 / kSynthRate;  // 72 beats a minute, a whole number of samples
constexpr int kBars = 8;
constexpr double kBar = 4 * kBeat;

struct Bar {
    double bass;                // MIDI root
    std::array<double, 4> pad;  // MIDI chord tones, close voicing
};

// F major, unhurried: Fmaj9 Dm7 Bbmaj7 Csus2 | Fmaj9 Am7 Gm7 Csus4-C, and the last C leads
// back into the first F across the loop point.
constexpr std::array<Bar, kBars> kBars8{{
    {41, {57, 60, 64, 67}},
    {38, {57, 60, 62, 65}},
    {46, {58, 62, 65, 69}},
    {48, {55, 60, 62, 67}},
    {41, {57, 60, 64, 67}},
    {45, {57, 60, 64, 67}},
    {43, {55, 58, 62, 65}},
    {48, {55, 60, 65, 67}},
}};

struct MelodyNote {
    int bar;
    double beat;
    double pitch;
    double beats;
};

// A sparse tune an octave above the pads; long notes and rests so it never nags.
constexpr std::array<MelodyNote, 24> kMelody{{
    {0, 0, 72, 1.5}, {0, 1.5, 69, 0.5}, {0, 2, 67, 2},   {1, 0, 69, 1.5},   {1, 1.5, 65, 0.5},
    {1, 2, 62, 2},   {2, 0, 65, 1},     {2, 1, 67, 1},   {2, 2, 69, 1},     {2, 3, 74, 1},
    {3, 0, 72, 3},   {3, 3, 67, 1},     {4, 0, 72, 1.5}, {4, 1.5, 76, 0.5}, {4, 2, 74, 2},
    {5, 0, 72, 1.5}, {5, 1.5, 69, 0.5}, {5, 2, 64, 2},   {6, 0, 65, 1},     {6, 1, 67, 1},
    {6, 2, 70, 1},   {6, 3, 69, 1},     {7, 0, 67, 2.5}, {7, 3, 64, 1},
}};

// Which chord tone the plucked arpeggio plays on each beat; alternate bars turn it round.
constexpr std::array<std::array<int, 4>, 2> kArpeggio{{{0, 2, 1, 3}, {3, 1, 2, 0}}};

// The notes ring on across the loop point, and so do the echoes.
constexpr bool kWrap = true;

// Every note of the loop, in the order they are mixed.
std::vector<Note> Score() {
    std::vector<Note> notes;
    for (int b = 0; b < kBars; ++b) {
        const Bar& bar = kBars8[static_cast<size_t>(b)];
        const double t = b * kBar;
        // Pads swell in slowly and overlap into the next chord, so changes are soft.
        for (double pitch : bar.pad) {
            notes.push_back(
                {.start = t - 0.3,
                 .hz = NoteHz(pitch),
                 .gain = 0.11,
                 .env = {.attack = 0.9, .decay = 8.0, .length = kBar + 0.1, .release = 1.0},
                 .timbre = timbre::kWarm});
        }
        // A round bass on the first beat and a softer one on the third.
        for (int beat : {0, 2}) {
            notes.push_back(
                {.start = t + beat * kBeat,
                 .hz = NoteHz(bar.bass),
                 .gain = beat == 0 ? 0.32 : 0.18,
                 .env = {.attack = 0.02, .decay = 1.2, .length = 2 * kBeat, .release = 0.3},
                 .timbre = timbre::kWarm});
        }
        // A quiet plucked arpeggio, one chord tone a beat, an octave above the pads.
        const auto& order = kArpeggio[static_cast<size_t>(b % 2)];
        for (int beat = 0; beat < 4; ++beat) {
            notes.push_back(
                {.start = t + beat * kBeat + (beat == 0 ? 0.0 : 0.5 * kBeat),
                 .hz = NoteHz(bar.pad[static_cast<size_t>(order[static_cast<size_t>(beat)])] + 12),
                 .gain = beat == 0 ? 0.1 : 0.075,
                 .env = {.attack = 0.004, .decay = 0.5, .length = 1.4, .release = 0.3},
                 .timbre = timbre::kPluck});
        }
    }
    for (const MelodyNote& m : kMelody) {
        notes.push_back({.start = m.bar * kBar + m.beat * kBeat,
                         .hz = NoteHz(m.pitch + 12),
                         .gain = 0.16,
                         .env = {.attack = 0.006,
                                 .decay = 0.7,
                                 .length = m.beats * kBeat + 0.4,
                                 .release = 0.4},
                         .timbre = timbre::kBell});
    }
    return notes;
}

void AddLoopEcho(std::span<float> out) {
    AddEcho(out, 0.75 * kBeat, 0.35, 0.3, kWrap);
}

}  // namespace

// Note by note into the whole loop: the reference the ranges of MusicLoop match.
std::vector<float> Music() {
    std::vector<float> out = Silence(kBars * kBar);
    for (const Note& note : Score()) AddNote(out, note, kWrap);
    AddLoopEcho(out);
    return out;
}

MusicLoop::MusicLoop(int ranges)
    : ranges_(std::max(1, ranges)),
      notes_(Score()),
      size_(static_cast<size_t>(ToSamples(kBars * kBar))),
      samples_(new float[size_]) {}

void MusicLoop::Render(int index) {
    const auto i = static_cast<size_t>(index);
    const auto n = static_cast<size_t>(ranges_);
    const size_t from = size_ * i / n, to = size_ * (i + 1) / n;
    const std::span<float> out(samples_.get(), size_);
    std::fill(out.begin() + static_cast<std::ptrdiff_t>(from),
              out.begin() + static_cast<std::ptrdiff_t>(to), 0.0f);
    for (const Note& note : notes_) AddNoteWithin(out, from, to, note, kWrap);
}

std::span<float> MusicLoop::Finish() {
    const std::span<float> out(samples_.get(), size_);
    AddLoopEcho(out);
    return out;
}

}  // namespace tw::sound_recipe
