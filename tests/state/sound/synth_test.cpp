#include "state/sound/synth.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace tw::synth
