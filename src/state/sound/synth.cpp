#include "state/sound/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <numbers>

#include "platform/core/random.h"

namespace tw::synth {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kMaxPartials = 8;
// Swept filters recompute their coefficients this often (samples); finer is inaudible.
constexpr int kSweepBlock = 32;

double SmoothStep(double u) {
    return u * u * (3.0 - 2.0 * u);
}

// sin(2*pi*turns) for turns >= 0, by folding to a quarter wave and a 9th-order
// polynomial (error below 1e-6); for gliding notes, whose phase steps vary.
double SineTurns(double turns) {
    double x = turns - static_cast<double>(static_cast<int64_t>(turns)) - 0.5;  // [-0.5, 0.5)
    if (x > 0.25) x = 0.5 - x;
    if (x < -0.25) x = -0.5 - x;
    const double z = 2.0 * kPi * x;
    const double z2 = z * z;
    const double s =
        z * (1.0 + z2 * (-1.0 / 6 + z2 * (1.0 / 120 + z2 * (-1.0 / 5040 + z2 * (1.0 / 362880)))));
    return -s;  // the shift by half a turn above flips the sign
}

struct EnvelopeSpan {
    int attack, releaseStart, release;
    double fall;  // per-sample factor of the exponential decay
    explicit EnvelopeSpan(const Envelope& e)
        : attack(std::max(1, ToSamples(e.attack))),
          releaseStart(std::max(attack, ToSamples(e.length))),
          release(std::max(1, ToSamples(e.release))),
          fall(e.decay > 0 ? std::exp(-1.0 / (e.decay * kSynthRate)) : 1.0) {}
    int Count() const { return releaseStart + release; }
};

// Walks an Envelope one sample at a time, for noise and gliding notes.
class EnvelopeCursor {
  public:
    explicit EnvelopeCursor(const Envelope& e) : span_(e) {}
    int Count() const { return span_.Count(); }

    double Next() {
        const int i = i_++;
        double v = level_;
        level_ *= span_.fall;
        if (i < span_.attack) v *= SmoothStep(static_cast<double>(i) / span_.attack);
        if (i >= span_.releaseStart) {
            const double u = static_cast<double>(i - span_.releaseStart + 1) / span_.release;
            v *= SmoothStep(1.0 - std::min(u, 1.0));
        }
        return v;
    }

  private:
    EnvelopeSpan span_;
    double level_ = 1.0;
    int i_ = 0;
};

// Four floats handled as one (a GCC vector type), for the hot oscillator loop.
using Float4 = float __attribute__((vector_size(16)));

Float4 Load4(const float* p) {
    Float4 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

void Store4(float* p, Float4 v) {
    std::memcpy(p, &v, sizeof v);
}

// Adds samples [from, to) of gain * exp(-rate * t) * sin(2 pi hz t) to dst[0, to - from).
// Eight damped phasors, one sample apart, each turn eight samples a step, so there is no
// long chain of dependent operations; they are set exactly again every kBlock samples so
// that float rounding never builds up. So a sample's value depends only on its index, and
// any part comes out as the same floats as the whole: before `from` the phasors just turn.
void AddDampedSine(float* dst, int from, int to, double hz, double gain, double rate) {
    if (from >= to) return;
    constexpr int kLanes = 8;
    constexpr int kBlock = 4096;
    const double w = 2.0 * kPi * hz / kSynthRate;
    const double perSample = -rate / kSynthRate;
    const double stepAmp = std::exp(perSample * kLanes);
    const Float4 cr = Float4{} + static_cast<float>(stepAmp * std::cos(w * kLanes));
    const Float4 ci = Float4{} + static_cast<float>(stepAmp * std::sin(w * kLanes));
    for (int b = from - from % kBlock; b < to; b += kBlock) {
        float lanes[2][kLanes];
        for (int j = 0; j < kLanes; ++j) {
            const double n = b + j;
            const double amp = gain * std::exp(perSample * n);
            lanes[0][j] = static_cast<float>(amp * std::cos(w * n));
            lanes[1][j] = static_cast<float>(amp * std::sin(w * n));
        }
        Float4 re0 = Load4(lanes[0]), re1 = Load4(lanes[0] + 4);
        Float4 im0 = Load4(lanes[1]), im1 = Load4(lanes[1] + 4);
        auto turn = [&] {
            const Float4 r0 = re0 * cr - im0 * ci;
            const Float4 r1 = re1 * cr - im1 * ci;
            im0 = re0 * ci + im0 * cr;
            im1 = re1 * ci + im1 * cr;
            re0 = r0;
            re1 = r1;
        };
        // Adds the samples [lo, hi) of the step that starts at n, one at a time.
        auto addLanes = [&](int n, int lo, int hi) {
            Store4(lanes[1], im0);
            Store4(lanes[1] + 4, im1);
            for (int k = lo; k < hi; ++k) dst[k - from] += lanes[1][k - n];
        };
        const int end = std::min(to, b + kBlock);
        int n = b;
        for (; n + kLanes <= from; n += kLanes) turn();
        if (n < from) {  // the step that holds `from`
            addLanes(n, from, std::min(end, n + kLanes));
            turn();
            n += kLanes;
        }
        for (; n + kLanes <= end; n += kLanes) {
            float* at = dst + (n - from);
            Store4(at, Load4(at) + im0);
            Store4(at + 4, Load4(at + 4) + im1);
            turn();
        }
        if (n < end) addLanes(n, n, end);
    }
}

// Adds `tone` to `out` from sample `first`: past the end it is dropped or, with `wrap`,
// carried round to the start; before the start (negative `first`) it is dropped.
void Place(std::vector<float>& out, const std::vector<float>& tone, int64_t first, bool wrap) {
    const auto size = static_cast<int64_t>(out.size());
    const auto count = static_cast<int64_t>(tone.size());
    for (int64_t i = std::max<int64_t>(0, -first); i < count;) {
        int64_t at = first + i;
        if (at >= size) {
            if (!wrap) return;
            at %= size;
        }
        const int64_t run = std::min(count - i, size - at);
        float* dst = out.data() + at;
        const float* src = tone.data() + i;
        for (int64_t k = 0; k < run; ++k) dst[k] += src[k];
        i += run;
    }
}

// Samples [from, to) of a fixed-pitch note (within its length): damped sines summed, then
// the rise and release shaped on. Both go by the sample's index in the note, so any part is
// the same floats as the whole note's.
std::vector<float> SteadyTone(const Note& note, int from, int to) {
    const EnvelopeSpan span(note.env);
    std::vector<float> tone(static_cast<size_t>(to - from), 0.0f);
    const double decayRate = note.env.decay > 0 ? 1.0 / note.env.decay : 0.0;
    int partials = 0;
    for (const Partial& p : note.timbre) {
        // Partials above Nyquist would fold back as harsh aliases.
        if (partials == kMaxPartials || p.ratio * note.hz >= 0.45 * kSynthRate) continue;
        // A partial is stopped once it has died away below -80 dB; quick ones cost little.
        const double rate = decayRate + p.fade;
        const double life = rate > 0 ? std::log(1e4 * p.gain) / rate : 1e9;
        const int count = std::min(span.Count(), ToSamples(std::min(life, 1e4)));
        AddDampedSine(tone.data(), from, std::min(to, count), note.hz * p.ratio, p.gain * note.gain,
                      rate);
        ++partials;
    }
    auto at = [&](int i) -> float& { return tone[static_cast<size_t>(i - from)]; };
    for (int i = from; i < std::min(to, span.attack); ++i) {
        at(i) *= static_cast<float>(SmoothStep(double(i) / span.attack));
    }
    const int releaseEnd = std::min(to, span.Count()) - span.releaseStart;
    for (int i = std::max(0, from - span.releaseStart); i < releaseEnd; ++i) {
        const double u = static_cast<double>(i + 1) / span.release;
        at(span.releaseStart + i) *= static_cast<float>(SmoothStep(1.0 - u));
    }
    return tone;
}

// The whole note.
std::vector<float> SteadyTone(const Note& note) {
    return SteadyTone(note, 0, EnvelopeSpan(note.env).Count());
}

// A note whose pitch glides: one phase shared by the partials, a sample at a time.
std::vector<float> GlidingTone(const Note& note) {
    EnvelopeCursor env(note.env);
    const int count = env.Count();
    std::vector<float> tone(static_cast<size_t>(count), 0.0f);
    const double glide = std::pow(note.endHz / note.hz, 1.0 / std::max(1, count));
    const double topHz = std::max(note.hz, note.endHz);

    double ratio[kMaxPartials], level[kMaxPartials], fade[kMaxPartials];
    int partials = 0;
    for (const Partial& p : note.timbre) {
        if (partials == kMaxPartials || p.ratio * topHz >= 0.45 * kSynthRate) continue;
        ratio[partials] = p.ratio;
        level[partials] = p.gain * note.gain;
        fade[partials] = std::exp(-p.fade / kSynthRate);
        ++partials;
    }
    double phase = 0.0;
    double step = note.hz / kSynthRate;
    for (int i = 0; i < count; ++i) {
        double s = 0.0;
        for (int k = 0; k < partials; ++k) {
            s += level[k] * SineTurns(phase * ratio[k]);
            level[k] *= fade[k];
        }
        tone[static_cast<size_t>(i)] = static_cast<float>(s * env.Next());
        phase += step;
        step *= glide;
    }
    return tone;
}

// Zavalishin's trapezoidal state-variable filter: stable while its corner moves.
class Svf {
  public:
    void Set(double hz, double q) {
        const double g = std::tan(kPi * std::clamp(hz, 20.0, 0.45 * kSynthRate) / kSynthRate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }
    // Returns the band-pass output (unity gain at the centre) or the low-pass output.
    double Process(double x, bool lowPass) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        return lowPass ? v2 : k_ * v1;
    }

  private:
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0, ic1_ = 0, ic2_ = 0;
};

}  // namespace

int ToSamples(double seconds) {
    return static_cast<int>(std::lround(std::max(0.0, seconds) * kSynthRate));
}

std::vector<float> Silence(double seconds) {
    return std::vector<float>(static_cast<size_t>(ToSamples(seconds)), 0.0f);
}

double NoteHz(double midi) {
    return 440.0 * std::exp2((midi - 69.0) / 12.0);
}

void AddNote(std::vector<float>& out, const Note& note, bool wrap) {
    if (out.empty() || note.hz <= 0) return;
    const bool glides = note.endHz > 0 && note.endHz != note.hz;
    const std::vector<float> tone = glides ? GlidingTone(note) : SteadyTone(note);
    // A start before the clip is cut off, or for a loop, heard at its end.
    const auto size = static_cast<int64_t>(out.size());
    int64_t first = std::llround(note.start * kSynthRate);
    if (wrap) first = ((first % size) + size) % size;
    Place(out, tone, first, wrap);
}

void AddNoteWithin(std::span<float> out, size_t from, size_t to, const Note& note, bool wrap) {
    to = std::min(to, out.size());
    if (from >= to || note.hz <= 0) return;
    const bool glides = note.endHz > 0 && note.endHz != note.hz;
    // A gliding tone runs a sample at a time from its start: made whole, then cut.
    const std::vector<float> glide = glides ? GlidingTone(note) : std::vector<float>{};
    const int64_t count =
        glides ? static_cast<int64_t>(glide.size()) : EnvelopeSpan(note.env).Count();
    const auto size = static_cast<int64_t>(out.size());
    int64_t first = std::llround(note.start * kSynthRate);
    if (wrap) first = ((first % size) + size) % size;
    // Tone sample i sounds at first + i, or for a loop at (first + i) % size: lap by lap,
    // in the order Place adds them, the samples that fall within [from, to).
    for (int64_t lap = 0; wrap || lap == 0; ++lap) {
        const int64_t shift = first - lap * size;  // where tone sample 0 sounds in this lap
        const int64_t lo = std::max<int64_t>(0, static_cast<int64_t>(from) - shift);
        const int64_t hi = std::min(count, static_cast<int64_t>(to) - shift);
        if (lo >= count) break;
        if (lo >= hi) continue;
        const std::vector<float> part =
            glides ? std::vector<float>(glide.begin() + lo, glide.begin() + hi)
                   : SteadyTone(note, static_cast<int>(lo), static_cast<int>(hi));
        float* dst = out.data() + (shift + lo);
        for (size_t k = 0; k < part.size(); ++k) dst[k] += part[k];
    }
}

void AddRun(std::vector<float>& out, std::span<const double> pitches, double start, double spacing,
            const Note& shape, double gainStep, bool wrap) {
    Note note = shape;
    for (size_t i = 0; i < pitches.size(); ++i) {
        note.start = start + spacing * static_cast<double>(i);
        note.hz = NoteHz(pitches[i]);
        AddNote(out, note, wrap);
        note.gain *= gainStep;
    }
}

void AddNoise(std::vector<float>& out, const Noise& noise) {
    EnvelopeCursor env(noise.env);
    const int count = env.Count();
    const size_t first = static_cast<size_t>(ToSamples(noise.start));
    const double sweep = std::pow(noise.toHz / noise.fromHz, 1.0 / std::max(1, count));
    Random rng(noise.seed);
    Svf filter;
    double hz = noise.fromHz;
    for (int i = 0; i < count && first + static_cast<size_t>(i) < out.size(); ++i) {
        if (i % kSweepBlock == 0) filter.Set(hz, noise.q);
        const double white = 2.0 * rng.Value() - 1.0;
        const double y = filter.Process(white, noise.lowPass);
        out[first + static_cast<size_t>(i)] += static_cast<float>(noise.gain * y * env.Next());
        hz *= sweep;
    }
}

void AddEcho(std::span<float> buf, double delay, double feedback, double mix, bool wrap) {
    const int period = ToSamples(delay);
    if (period < 8 || buf.empty()) return;
    // For a loop, the echoes of its end are run in first, so they carry on at its start.
    size_t warm = 0;
    if (wrap) {
        const double repeats = feedback > 0 ? std::ceil(std::log(1e-4) / std::log(feedback)) : 1;
        warm = std::min(buf.size(), static_cast<size_t>(repeats * period));
    }
    // The line is the last `warm` samples and then the buffer, and becomes x + feedback *
    // echo, where each echo is a slightly blurred copy of the line one period back: repeats
    // grow darker. It is worked a period at a time, so every read is of an earlier period
    // and the inner loops have no chain between samples; only the period being made and
    // the one before it are kept, and the buffer hears each sample's echo as it is made.
    const auto d = static_cast<size_t>(period);
    constexpr size_t kSpread = 2;  // blur taps sit at 0, 2 and 4 samples back
    const size_t back = d + 2 * kSpread;
    auto echo = [&](const float* from, size_t k) {
        return 0.25f * from[k] + 0.5f * from[k + kSpread] + 0.25f * from[k + 2 * kSpread];
    };
    const auto fb = static_cast<float>(feedback);
    const auto wet = static_cast<float>(mix);
    const size_t length = warm + buf.size();
    std::vector<float> window(back + d);  // the line from `back` before `at`, then a period
    float* now = window.data() + back;
    const float* before = window.data();  // `back` samples before `now`
    for (size_t at = 0; at < length; at += d) {
        const size_t len = std::min(d, length - at);
        const size_t tail = at < warm ? std::min(len, warm - at) : 0;  // from the end
        // Each part is read only where it has samples: no pointer is made outside the
        // buffer.
        if (tail > 0) {
            const float* end = buf.data() + buf.size() - warm + at;
            std::copy(end, end + tail, now);
        }
        if (len > tail) {
            const float* start = buf.data() + (at + tail - warm);
            std::copy(start, start + (len - tail), now + tail);
        }
        for (size_t k = at < back ? std::min(len, back - at) : 0; k < len; ++k) {
            now[k] += fb * echo(before, k);
        }
        // The buffer's samples of this period have been read into the line; now they hear
        // the echo from a period back, which is finished.
        for (size_t k = std::max(warm, back) > at ? std::min(len, std::max(warm, back) - at) : 0;
             k < len; ++k) {
            buf[at + k - warm] += wet * echo(before, k);
        }
        std::copy(window.begin() + static_cast<std::ptrdiff_t>(len),
                  window.begin() + static_cast<std::ptrdiff_t>(len + back), window.begin());
    }
}

void LowPass(std::vector<float>& buf, double hz) {
    const double a = 1.0 - std::exp(-2.0 * kPi * hz / kSynthRate);
    double y = 0.0;
    for (float& x : buf) {
        y += a * (x - y);
        x = static_cast<float>(y);
    }
}

void FadeEdges(std::vector<float>& buf, double fadeIn, double fadeOut) {
    const size_t in = std::min(buf.size(), static_cast<size_t>(ToSamples(fadeIn)));
    const size_t out = std::min(buf.size(), static_cast<size_t>(ToSamples(fadeOut)));
    for (size_t i = 0; i < in; ++i) {
        buf[i] *= static_cast<float>(SmoothStep(static_cast<double>(i) / in));
    }
    for (size_t i = 0; i < out; ++i) {
        buf[buf.size() - 1 - i] *= static_cast<float>(SmoothStep(static_cast<double>(i) / out));
    }
}

float Peak(std::span<const float> buf) {
    // Eight maxima side by side, so the loop has no chain from sample to sample.
    constexpr size_t kLanes = 8;
    std::array<float, kLanes> lanes{};
    size_t i = 0;
    for (; i + kLanes <= buf.size(); i += kLanes) {
        for (size_t j = 0; j < kLanes; ++j) lanes[j] = std::max(lanes[j], std::fabs(buf[i + j]));
    }
    float peak = 0.0f;
    for (; i < buf.size(); ++i) peak = std::max(peak, std::fabs(buf[i]));
    for (float lane : lanes) peak = std::max(peak, lane);
    return peak;
}

std::vector<int16_t> ToPcm16(std::span<const float> buf) {
    using Int4 = int32_t __attribute__((vector_size(16)));
    using Short4 = int16_t __attribute__((vector_size(8)));
    // Four samples at a time, as std::lround would round them but without a call a sample:
    // the fraction a cast drops is itself a float, and a half or more rounds away from 0.
    auto convert = [](const float* in, int16_t* out) {
        const Float4 v = Load4(in);
        const Float4 low = Float4{} - 1.0f, high = Float4{} + 1.0f;
        Float4 clipped = v < low ? low : (v > high ? high : v);
        clipped = v == v ? clipped : Float4{};  // NaN: silence
        const Float4 y = clipped * 32767.0f;
        const Int4 whole = __builtin_convertvector(y, Int4);
        const Float4 fraction = y - __builtin_convertvector(whole, Float4);
        // A true comparison is -1.
        const Int4 rounded = whole - (fraction >= 0.5f) + (fraction <= -0.5f);
        const Short4 pcm = __builtin_convertvector(rounded, Short4);
        std::memcpy(out, &pcm, sizeof pcm);
    };
    std::vector<int16_t> pcm(buf.size());
    size_t i = 0;
    for (; i + 4 <= buf.size(); i += 4) convert(buf.data() + i, pcm.data() + i);
    if (i < buf.size()) {
        float rest[4] = {};
        int16_t out[4];
        std::copy(buf.begin() + static_cast<std::ptrdiff_t>(i), buf.end(), rest);
        convert(rest, out);
        std::copy(out, out + (buf.size() - i), pcm.begin() + static_cast<std::ptrdiff_t>(i));
    }
    return pcm;
}

void NormalizePeak(std::span<float> buf, float peak) {
    const float current = Peak(buf);
    if (current <= 0.0f) return;
    const float scale = peak / current;
    for (float& x : buf) x *= scale;
}

}  // namespace tw::synth
