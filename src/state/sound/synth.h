#pragma once

#include <cstdint>
#include <span>
#include <vector>

// Small building blocks for making sounds in code: notes made of sine partials, band-passed
// noise, an echo and a few level helpers. Everything is mono float PCM at kSynthRate.
namespace tw::synth {

constexpr int kSynthRate = 44100;

int ToSamples(double seconds);
// A silent buffer of the given length.
std::vector<float> Silence(double seconds);
// Equal-tempered pitch; 69 is A4 (440 Hz).
double NoteHz(double midi);

// A note's loudness over time: a smooth rise over `attack`, an exponential fall with time
// constant `decay` (0: none) counted from the start, held until `length`, then a smooth
// `release` that ends at exactly zero, so notes never click.
struct Envelope {
    double attack = 0.005;
    double decay = 0;
    double length = 0.5;  // seconds from the start until the release begins
    double release = 0.05;
    double Duration() const { return length + release; }
};

// One sine component of a timbre: its frequency as a ratio of the note's, its gain, and
// how much faster than the note it dies away (extra exponential rate, per second).
struct Partial {
    double ratio = 1;
    double gain = 1;
    double fade = 0;
};

struct Note {
    double start = 0;  // seconds into the clip
    double hz = 440;
    double endHz = 0;  // when > 0 the pitch glides exponentially to this over the note
    double gain = 1;
    Envelope env;
    std::span<const Partial> timbre;
};

// Adds a note. Sound past the end of the buffer is dropped or, with `wrap`, added at the
// start, so that notes of a looping clip ring on across the loop point.
void AddNote(std::vector<float>& out, const Note& note, bool wrap = false);

// Adds the part of AddNote(out, note, wrap) that falls on out[from, to) and nothing else,
// as the same floats: filling a buffer range by range, each with the same notes in the same
// order, gives AddNote's sums bit for bit. Different ranges may be filled on different
// threads at once. A fixed-pitch note computes only the part wanted; a gliding one is made
// whole each time.
void AddNoteWithin(std::span<float> out, size_t from, size_t to, const Note& note,
                   bool wrap = false);

// Plays MIDI `pitches` one after another, `spacing` seconds apart from `start`, each like
// `shape` (its start and pitch are replaced); each note's gain is the last one's times `gainStep`.
void AddRun(std::vector<float>& out, std::span<const double> pitches, double start, double spacing,
            const Note& shape, double gainStep = 1.0, bool wrap = false);

// White noise through a band-pass (or low-pass) filter whose corner moves exponentially
// from `fromHz` to `toHz` over the burst. A fixed seed keeps every build identical.
struct Noise {
    double start = 0;
    double fromHz = 2000;
    double toHz = 2000;
    double q = 0.7;  // higher is narrower and more tonal
    bool lowPass = false;
    double gain = 1;
    Envelope env;
    uint64_t seed = 1;
};
void AddNoise(std::vector<float>& out, const Noise& noise);

// A feedback echo whose repeats get a little darker each time. With `wrap` the buffer is
// treated as a loop: repeats of its end carry on at its start.
void AddEcho(std::span<float> buf, double delay, double feedback, double mix, bool wrap = false);

// A gentle one-pole low-pass.
void LowPass(std::vector<float>& buf, double hz);

// Smooth fades at both ends so a clip starts and stops at silence.
void FadeEdges(std::vector<float>& buf, double fadeIn, double fadeOut);

float Peak(std::span<const float> buf);
// 16-bit PCM: each sample, clipped to [-1, 1], times 32767 and rounded to nearest with
// halves away from zero (as std::lround); NaN gives 0.
std::vector<int16_t> ToPcm16(std::span<const float> buf);
// Scales the buffer so its largest magnitude is `peak` (a silent buffer stays silent).
void NormalizePeak(std::span<float> buf, float peak);

}  // namespace tw::synth
