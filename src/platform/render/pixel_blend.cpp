#include "platform/render/pixel_blend.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace tw {
namespace {

// x / 255 rounded to the nearest, exact for every x up to 255 * 255.
inline uint32_t Div255(uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// One pixel over another. The alpha channel goes through the colour formula with a
// source value of 255: 255 * a divides exactly, so it comes out as a + dA * (1 - a).
inline uint32_t Over(uint32_t s, uint32_t d) {
    const uint32_t a = s >> 24;
    const uint32_t keep = 255 - a;
    const uint32_t r = Div255(((s >> 16) & 0xff) * a + ((d >> 16) & 0xff) * keep);
    const uint32_t g = Div255(((s >> 8) & 0xff) * a + ((d >> 8) & 0xff) * keep);
    const uint32_t b = Div255((s & 0xff) * a + (d & 0xff) * keep);
    const uint32_t da = a + Div255((d >> 24) * keep);
    return (da << 24) | (r << 16) | (g << 8) | b;
}

inline uint32_t Tinted(uint32_t p, uint32_t tint) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8)
        out |= Div255(((p >> shift) & 0xff) * ((tint >> shift) & 0xff)) << shift;
    return out;
}

#if defined(__SSE2__)
inline __m128i Div255x8(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

// Two pixels in 16-bit lanes (b, g, r, a each) over two, as Over does it.
inline __m128i Over2(__m128i s, __m128i d) {
    const __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xff), 0xff);
    const __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    const __m128i keep = _mm_sub_epi16(_mm_set1_epi16(255), a);
    const __m128i sum =
        _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(s, alphaLanes), a), _mm_mullo_epi16(d, keep));
    return Div255x8(sum);
}

// Four pixels at a time; returns how many were done (the rest is left to the caller).
int BlendFours(const uint32_t* src, uint32_t* dst, int n, uint32_t tint) {
    const bool tinted = tint != 0xffffffffu;
    const __m128i zero = _mm_setzero_si128();
    const __m128i full = _mm_set1_epi32(255);
    const __m128i tint16 = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(tint)), zero);
    int x = 0;
    for (; x + 4 <= n; x += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        if (!tinted) {
            // Clear or opaque throughout: nothing to work out.
            const __m128i alpha = _mm_srli_epi32(s, 24);
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, zero)) == 0xffff) continue;
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, full)) == 0xffff) {
                _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), s);
                continue;
            }
        }
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + x));
        __m128i sLow = _mm_unpacklo_epi8(s, zero);
        __m128i sHigh = _mm_unpackhi_epi8(s, zero);
        if (tinted) {
            sLow = Div255x8(_mm_mullo_epi16(sLow, tint16));
            sHigh = Div255x8(_mm_mullo_epi16(sHigh, tint16));
        }
        const __m128i low = Over2(sLow, _mm_unpacklo_epi8(d, zero));
        const __m128i high = Over2(sHigh, _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + x), _mm_packus_epi16(low, high));
    }
    return x;
}
#else
int BlendFours(const uint32_t*, uint32_t*, int, uint32_t) {
    return 0;
}
#endif

void BlendRow(const uint32_t* s, uint32_t* d, int n, uint32_t tint) {
    for (int x = BlendFours(s, d, n, tint); x < n; ++x) {
        const uint32_t p = tint == 0xffffffffu ? s[x] : Tinted(s[x], tint);
        const uint32_t a = p >> 24;
        if (a == 255) {
            d[x] = p;
        } else if (a != 0) {
            d[x] = Over(p, d[x]);
        }
    }
}

}  // namespace

uint32_t BlendPixel(uint32_t src, uint32_t dst, uint32_t tint) {
    return Over(Tinted(src, tint), dst);
}

void BlendPixels(const PixelRun& run) {
    if (run.width <= 0 || run.height <= 0 || (run.tint >> 24) == 0) return;
    const uint32_t* s = run.src;
    uint32_t* d = run.dst;
    for (int y = 0; y < run.height; ++y, s += run.srcPitch, d += run.dstPitch)
        BlendRow(s, d, run.width, run.tint);
}

}  // namespace tw
