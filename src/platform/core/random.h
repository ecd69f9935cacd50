#pragma once

#include <cstdint>

namespace tw {

// The game's shared random source. A small, fully specified generator (xoshiro256**
// seeded through splitmix64) so that a seed gives the same sequence on every machine
// and standard library; tests seed it for exact runs.
class Random {
  public:
    explicit Random(uint64_t seed = 0x7a4e3f1c9b2d5e60ull) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t NextU64();
    // Integer in [min, maxExclusive); returns min when the range is empty.
    int32_t Range(int32_t min, int32_t maxExclusive);
    // Float in [min, max].
    float Range(float min, float max);
    // Float in [0, 1).
    float Value();

  private:
    uint64_t s_[4] = {};
};

}  // namespace tw
