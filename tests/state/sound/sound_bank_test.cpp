/*
 * Tests the synthesised sound bank by measuring its samples: length, peak level, silent ends, a
 * seamless music loop, repeatable builds, and how effects differ in pitch over time. For the last,
 * a small Fourier transform turns each clip into a fingerprint and a mean frequency. The clips are
 * built once for the suite and shared, so tests should only read them.
 */
#include "state/sound/sound_bank.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <vector>

#include "platform/core/log.h"

namespace tw {
namespace {

struct Expect {
    std::string_view name;
    double minSeconds, maxSeconds;
};

// Every clip of the controller, in its field order, with a plausible length.
constexpr Expect kExpected[] = {
    {"m_Music", 20, 40},
    {"m_Shuffle", 0.4, 1.0},
    {"m_DealCard", 0.08, 0.25},
    {"m_CardLand", 0.06, 0.25},
    {"m_MovePile", 0.15, 0.5},
    {"m_MoveFinish", 0.2, 0.8},
    {"m_MoveFail", 0.15, 0.5},
    {"m_TrophyFade", 0.4, 1.2},
    {"m_TrophyDeliver", 0.5, 1.3},
    {"m_AwardDiamond", 0.8, 2.0},
    {"m_AwardGold", 0.7, 2.0},
    {"m_AwardSilver", 0.6, 2.0},
    {"m_AwardBronze", 0.5, 2.0},
    {"m_Finish", 0.8, 2.0},
    {"m_ScaleIn", 0.15, 0.5},
    {"m_ComboCountReached", 0.3, 0.8},
    {"m_Fail", 0.8, 2.0},
    {"m_Unlock", 0.4, 1.0},
    {"m_DefaultWindowIn", 0.15, 0.45},
    {"m_DefaultWindowOut", 0.15, 0.45},
    {"m_Error", 0.2, 0.5},
    {"m_Play", 0.2, 0.6},
};

constexpr float kMinPeak = 0.3f, kMaxPeak = 0.99f;
// Fingerprints are unit vectors (distance 0 to 1.41); two effects must be at least this far apart.
constexpr double kDistinct = 0.2;

// Energy in eight octave-wide bands for each quarter of a clip, as one unit vector of
// square roots, so two clips compare by where in time and pitch their sound lies.
constexpr int kFrame = 1024;
// Nine edges bound the eight bands. The last is half of 44100 Hz, above any frequency bin that
// Analyse() looks at for that sample rate.
constexpr double kBandEdges[] = {0, 150, 300, 600, 1200, 2400, 4800, 9600, 22050};
constexpr int kBands = 8, kQuarters = 4;

// In-place radix-2 transform; the length must be a power of two. This first loop puts the input in
// bit-reversed order, with j as the reversed i: for n = 8, 1 swaps with 4 and 3 with 6. Testing i
// < j keeps a pair from being swapped back.
void Fft(std::vector<std::complex<double>>& a) {
    const size_t n = a.size();
    for (size_t i = 1, j = 0; i < n; ++i) {
        size_t bit = n >> 1;
        for (; j & bit; bit >>= 1) j ^= bit;
        j ^= bit;
        if (i < j) std::swap(a[i], a[j]);
    }
    // Each pass joins neighbouring transforms of len / 2 into one of len, with t stepping through
    // the powers of w.
    for (size_t len = 2; len <= n; len <<= 1) {
        const std::complex<double> w = std::polar(1.0, -2 * std::numbers::pi / len);
        for (size_t i = 0; i < n; i += len) {
            std::complex<double> t = 1;
            for (size_t k = 0; k < len / 2; ++k, t *= w) {
                const auto u = a[i + k], v = a[i + k + len / 2] * t;
                a[i + k] = u + v;
                a[i + k + len / 2] = u - v;
            }
        }
    }
}

struct Spectrum {
    // Laid out quarter by quarter: band b of quarter q is at q * kBands + b.
    std::vector<double> fingerprint = std::vector<double>(kBands * kQuarters, 0.0);
    double centroidHz = 0;
};

// Sums the power of half-overlapping, Hann-windowed frames. Dividing by the total takes loudness
// out, so only the distribution of energy counts. The clip needs at least half a frame of samples
// and some sound, or the total would be zero.
Spectrum Analyse(const SynthClip& clip) {
    Spectrum s;
    const auto& x = clip.samples;
    double weighted = 0, total = 0;
    std::vector<std::complex<double>> buf(kFrame);
    // The last frame may run past the end by up to half its length, and the missing samples count
    // as zero. With 4000 samples the last start is 3072, and 96 zeros fill the frame.
    for (size_t start = 0; start + kFrame <= x.size() + kFrame / 2; start += kFrame / 2) {
        for (size_t i = 0; i < kFrame; ++i) {
            const double hann = 0.5 - 0.5 * std::cos(2 * std::numbers::pi * i / kFrame);
            buf[i] = start + i < x.size() ? hann * x[start + i] : 0.0;
        }
        Fft(buf);
        // A frame counts wholly towards the quarter its first sample lies in: start 2048 of 4000
        // gives 8192 / 4000 = 2.
        const size_t quarter = std::min<size_t>(kQuarters - 1, start * kQuarters / x.size());
        // Bin 0 is the constant offset, which is not sound, and for real input the upper half
        // mirrors the lower.
        for (size_t k = 1; k < kFrame / 2; ++k) {
            const double hz = static_cast<double>(k) * clip.sampleRate / kFrame;
            const double e = std::norm(buf[k]);
            // At 44100 Hz, bin 10 is about 431 Hz and lands in band 2. The search relies on hz
            // staying below the last edge, so a higher sample rate needs a higher edge.
            int band = 0;
            while (hz >= kBandEdges[band + 1]) ++band;
            s.fingerprint[quarter * kBands + band] += e;
            weighted += hz * e;
            total += e;
        }
    }
    for (double& v : s.fingerprint) v = std::sqrt(v / total);
    s.centroidHz = weighted / total;
    return s;
}

double Distance(const std::vector<double>& a, const std::vector<double>& b) {
    double d = 0;
    for (size_t i = 0; i < a.size(); ++i) d += (a[i] - b[i]) * (a[i] - b[i]);
    return std::sqrt(d);
}

// Takes a copy because nth_element reorders it. The rank is rounded down: p = 0.99 of 11 values
// picks index 9. The list must not be empty.
double Percentile(std::vector<double> v, double p) {
    const auto at = v.begin() + static_cast<std::ptrdiff_t>(p * static_cast<double>(v.size() - 1));
    std::nth_element(v.begin(), at, v.end());
    return *at;
}

struct SoundBankTest : ::testing::Test {
    static void SetUpTestSuite() { clips = new std::vector<SynthClip>(SoundBank::MakeAll()); }
    static void TearDownTestSuite() {
        delete clips;
        clips = nullptr;
    }
    // The reference points into the shared clips and is valid until the suite is torn down. An
    // unknown name throws, which fails the test.
    static const SynthClip& Clip(std::string_view name) {
        for (const SynthClip& c : *clips) {
            if (c.name == name) return c;
        }
        throw std::runtime_error("no clip " + std::string(name));
    }
    static std::vector<SynthClip>* clips;
};
std::vector<SynthClip>* SoundBankTest::clips = nullptr;

TEST_F(SoundBankTest, MakesEveryClipInFieldOrderWithASaneLengthAndLevel) {
    ASSERT_EQ(clips->size(), std::size(kExpected));
    for (size_t i = 0; i < clips->size(); ++i) {
        const SynthClip& c = (*clips)[i];
        const Expect& e = kExpected[i];
        SCOPED_TRACE(std::string(e.name));
        EXPECT_EQ(c.name, e.name);
        EXPECT_EQ(SoundBank::Names()[i], e.name);
        EXPECT_EQ(c.sampleRate, 44100);
        EXPECT_GE(c.Seconds(), e.minSeconds);
        EXPECT_LE(c.Seconds(), e.maxSeconds);
        ASSERT_TRUE(std::all_of(c.samples.begin(), c.samples.end(),
                                [](float v) { return std::isfinite(v); }));
        // Finite samples are asserted beforehand because std::max(peak, NaN) returns peak and
        // would hide a NaN.
        float peak = 0;
        for (float v : c.samples) peak = std::max(peak, std::fabs(v));
        EXPECT_GE(peak, kMinPeak);
        EXPECT_LE(peak, kMaxPeak);
    }
}

TEST_F(SoundBankTest, EffectsStartAndEndInSilenceSoTheyNeverClick) {
    for (const SynthClip& c : *clips) {
        if (c.name == "m_Music") continue;  // a loop: it runs on, see below
        SCOPED_TRACE(c.name);
        EXPECT_LT(std::fabs(c.samples.front()), 1e-3f);
        EXPECT_LT(std::fabs(c.samples.back()), 1e-3f);
        // The last 5 ms fade out rather than being cut off mid-sound.
        float tail = 0;
        // 220 samples at 44100 Hz are just under 5 ms. The subtraction is unsigned, so a clip must
        // have at least that many.
        for (size_t i = c.samples.size() - 220; i < c.samples.size(); ++i) {
            tail = std::max(tail, std::fabs(c.samples[i]));
        }
        EXPECT_LT(tail, 0.02f);
    }
}

TEST_F(SoundBankTest, MusicLoopRunsOnFromItsEndIntoItsStartWithoutAJumpOrAGap) {
    const std::vector<float>& x = Clip("m_Music").samples;
    const size_t n = x.size();
    // First differences measure slope and second differences measure bend. Their 99th percentiles
    // set the limits at the seam, so a few extreme samples elsewhere don't loosen them.
    std::vector<double> steps, bends;
    for (size_t i = 2; i < n; ++i) {
        steps.push_back(std::fabs(x[i] - x[i - 1]));
        bends.push_back(std::fabs(x[i] - 2 * x[i - 1] + x[i - 2]));
    }
    // Across the seam the wave moves like anywhere else: in value and in slope.
    EXPECT_LE(std::fabs(x[0] - x[n - 1]), Percentile(steps, 0.99));
    EXPECT_LE(std::fabs(x[0] - 2 * x[n - 1] + x[n - 2]), Percentile(bends, 0.99));
    // And the music is still playing there: no silent gap at the loop point.
    auto rms = [&](size_t from, size_t count) {
        double e = 0;
        // The modulo lets a stretch wrap, so the check below covers the last and the first quarter
        // second as one piece.
        for (size_t i = 0; i < count; ++i) e += x[(from + i) % n] * x[(from + i) % n];
        return std::sqrt(e / count);
    };
    const size_t quarterSecond = 11025;
    EXPECT_GT(rms(n - quarterSecond, 2 * quarterSecond), 0.3 * rms(0, n));
}

TEST_F(SoundBankTest, EffectsAreClearlyDistinctFromOneAnother) {
    std::vector<std::pair<std::string, Spectrum>> effects;
    for (const SynthClip& c : *clips) {
        if (c.name != "m_Music") effects.emplace_back(c.name, Analyse(c));
    }
    for (size_t i = 0; i < effects.size(); ++i) {
        for (size_t j = i + 1; j < effects.size(); ++j) {
            EXPECT_GT(Distance(effects[i].second.fingerprint, effects[j].second.fingerprint),
                      kDistinct)
                << effects[i].first << " and " << effects[j].first << " sound alike";
        }
    }
}

TEST_F(SoundBankTest, GrandAwardsSoundBrighterThanLesserOnes) {
    const char* order[] = {"m_AwardDiamond", "m_AwardGold", "m_AwardSilver", "m_AwardBronze"};
    // Comparing neighbours is enough, as a falling chain orders all four.
    for (size_t i = 0; i + 1 < std::size(order); ++i) {
        EXPECT_GT(Analyse(Clip(order[i])).centroidHz, Analyse(Clip(order[i + 1])).centroidHz)
            << order[i] << " vs " << order[i + 1];
    }
}

TEST_F(SoundBankTest, EveryBuildGivesTheSameSamples) {
    const std::vector<SynthClip> again = SoundBank::MakeAll();
    ASSERT_EQ(again.size(), clips->size());
    for (size_t i = 0; i < again.size(); ++i) {
        EXPECT_EQ(again[i].samples, (*clips)[i].samples) << again[i].name;
    }
    // A clip made alone must equal the one from the full build, so its samples can't depend on
    // clips made before it.
    const auto one = SoundBank::Make("m_DealCard");
    ASSERT_TRUE(one.has_value());
    EXPECT_EQ(one->samples, Clip("m_DealCard").samples);
}

TEST_F(SoundBankTest, AnUnknownNameGivesNoClipAndSaysSo) {
    LogCapture log;
    EXPECT_FALSE(SoundBank::Make("m_Kazoo").has_value());
    EXPECT_TRUE(log.Contains("m_Kazoo"));
}

}  // namespace
}  // namespace tw
