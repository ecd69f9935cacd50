#include "state/sound/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "state/sound/timbres.h"

namespace tw::synth {
namespace {

constexpr Note kNote{.hz = 440,
                     .env = {.attack = 0.01, .decay = 0.2, .length = 0.25, .release = 0.05},
                     .timbre = timbre::kBell};

Note At(double start) {
    Note n = kNote;
    n.start = start;
    return n;
}

// A loop hears the part of a note that runs past its end at its start, exactly as if a
// longer buffer had been folded over; a plain clip just loses that part.
TEST(SynthTest, NotesRunningOverTheEndWrapRoundALoopOrAreCut) {
    const size_t loop = static_cast<size_t>(ToSamples(0.5));
    std::vector<float> longer = Silence(1.0), looped = Silence(0.5), plain = Silence(0.5);
    AddNote(longer, At(0.4));
    AddNote(looped, At(0.4), true);
    AddNote(plain, At(0.4));
    for (size_t i = 0; i < loop; ++i) {
        ASSERT_FLOAT_EQ(looped[i], longer[i] + longer[i + loop]) << i;
        ASSERT_FLOAT_EQ(plain[i], longer[i]) << i;
    }
    // A start before the clip: the loop hears it at its end, a plain clip hears its rest.
    std::vector<float> early = Silence(0.5), earlyLoop = Silence(0.5);
    AddNote(early, At(-0.1));
    AddNote(earlyLoop, At(-0.1), true);
    const size_t tenth = static_cast<size_t>(ToSamples(0.1));
    const size_t at = static_cast<size_t>(ToSamples(0.4));
    for (size_t i = 0; i + tenth < loop; ++i) {
        ASSERT_FLOAT_EQ(early[i], longer[at + tenth + i]) << i;
        ASSERT_FLOAT_EQ(earlyLoop[i], early[i]) << i;
    }
    for (size_t k = 0; k < tenth; ++k) {
        ASSERT_FLOAT_EQ(earlyLoop[loop - tenth + k], longer[at + k]) << k;
    }
}

// Same floats, bit for bit (so -0 and +0, or two NaNs, are told apart).
bool SameBits(const std::vector<float>& a, const std::vector<float>& b) {
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(float)) == 0;
}

struct WithinCase {
    std::string name;
    double seconds;  // the buffer's length
    bool wrap;
    std::vector<Note> notes;
};

Note Pad(double start, double length) {
    return {.start = start,
            .hz = 220,
            .gain = 0.3,
            .env = {.attack = 0.2, .decay = 4.0, .length = length, .release = 0.2},
            .timbre = timbre::kWarm};
}

Note Glide(double start) {
    Note n = At(start);
    n.endHz = 660;
    return n;
}

// Filling a buffer range by range, note by note, gives AddNote's sums bit for bit, wherever
// the ranges cut: through an oscillator block, a step of eight samples, the rise or the
// release, a loop point, or a note that laps a short loop more than once.
TEST(SynthTest, NotesAddedRangeByRangeAreTheWholeNotesBitForBit) {
    const std::vector<WithinCase> cases = {
        {"overlapping notes in a loop",
         1.0,
         true,
         {At(0.1), Pad(0.05, 0.6), At(0.8), Pad(0.7, 0.5)}},
        {"overlapping notes cut at the end", 1.0, false, {At(0.1), Pad(0.3, 0.8), At(0.85)}},
        {"starts before the buffer", 0.5, false, {Pad(-0.2, 0.4), At(-0.05)}},
        {"starts before the loop", 0.5, true, {Pad(-0.2, 0.4), At(-0.05)}},
        {"starts after the buffer", 0.5, false, {At(0.6), At(0.2)}},
        {"laps a short loop", 0.1, true, {Pad(0.03, 0.5), At(0.05)}},
        {"gliding notes", 0.6, true, {Glide(0.1), Pad(0.2, 0.3), Glide(0.45)}},
    };
    for (const WithinCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> whole = Silence(c.seconds);
        for (const Note& n : c.notes) AddNote(whole, n, c.wrap);
        const size_t size = whole.size();
        // Even splits, and cuts one sample either side of a block's end and within a step.
        std::vector<std::vector<size_t>> splits;
        for (size_t parts : {1, 2, 3, 7, 16}) {
            std::vector<size_t> cuts;
            for (size_t i = 0; i <= parts; ++i) cuts.push_back(size * i / parts);
            splits.push_back(cuts);
        }
        std::vector<size_t> odd;
        for (size_t cut : {0, 1, 4095, 4096, 4097, 4101, 8191, 8200}) {
            if (cut < size - 1) odd.push_back(cut);
        }
        odd.insert(odd.end(), {size - 1, size});
        splits.push_back(odd);
        for (const std::vector<size_t>& cuts : splits) {
            SCOPED_TRACE(testing::Message() << cuts.size() - 1 << " ranges");
            std::vector<float> parts(size, 1.0f);  // each range is cleared by its filler
            // Ranges in reverse order: each range's sums must not depend on the others.
            for (size_t r = cuts.size() - 1; r-- > 0;) {
                std::fill(parts.begin() + static_cast<std::ptrdiff_t>(cuts[r]),
                          parts.begin() + static_cast<std::ptrdiff_t>(cuts[r + 1]), 0.0f);
                for (const Note& n : c.notes) AddNoteWithin(parts, cuts[r], cuts[r + 1], n, c.wrap);
            }
            EXPECT_TRUE(SameBits(parts, whole));
        }
    }
}

// Nothing is added outside the range, nor for a range past the buffer's end.
TEST(SynthTest, ANoteAddedWithinARangeLeavesTheRestAlone) {
    std::vector<float> out = Silence(0.5);
    const size_t size = out.size();
    AddNoteWithin(out, size / 4, size / 2, Pad(0.0, 0.5), true);
    AddNoteWithin(out, size, size + 100, Pad(0.0, 0.5), true);
    AddNoteWithin(out, size / 2, size / 4, Pad(0.0, 0.5), true);
    for (size_t i = 0; i < size; ++i) {
        if (i < size / 4 || i >= size / 2) {
            ASSERT_EQ(out[i], 0.0f) << i;
        }
    }
    EXPECT_NE(out[size / 3], 0.0f);
}

// 16-bit PCM rounds as std::lround does, at and around every kind of edge, and clips.
TEST(SynthTest, PcmRoundsHalvesAwayFromZeroAndClips) {
    auto reference = [](float v) {
        if (std::isnan(v)) return int16_t{0};
        return static_cast<int16_t>(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
    };
    constexpr float kInf = std::numeric_limits<float>::infinity();
    std::vector<float> in = {0.0f,
                             -0.0f,
                             1.0f,
                             -1.0f,
                             1.5f,
                             -7.0f,
                             kInf,
                             -kInf,
                             std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::denorm_min(),
                             1e-30f,
                             -1e-30f};
    // Either side of the samples that scale to a half, and to a whole number.
    for (int k = -32768; k <= 32767; k += 7) {
        for (double at : {k + 0.5, k + 0.0}) {
            const auto v = static_cast<float>(at / 32767.0);
            in.insert(in.end(), {std::nextafter(v, -2.0f), v, std::nextafter(v, 2.0f)});
        }
    }
    for (int i = 0; i < 100000; ++i) in.push_back(std::sin(static_cast<float>(i) * 0.37f) * 1.1f);
    // Every length up to eight, so the last few samples are converted too.
    for (size_t length = 0; length <= 8; ++length) {
        const std::vector<int16_t> pcm = ToPcm16(std::span(in).first(length));
        ASSERT_EQ(pcm.size(), length);
        for (size_t i = 0; i < length; ++i) ASSERT_EQ(pcm[i], reference(in[i])) << i;
    }
    const std::vector<int16_t> pcm = ToPcm16(in);
    ASSERT_EQ(pcm.size(), in.size());
    for (size_t i = 0; i < in.size(); ++i) ASSERT_EQ(pcm[i], reference(in[i])) << in[i];
}

}  // namespace
}  // namespace tw::synth
