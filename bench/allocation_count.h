#pragma once

// Counts every allocation of the benchmark program that includes it (once: it replaces
// the global operator new), so a benchmark can tell how many an operation makes.

#include <atomic>
#include <cstdlib>
#include <new>

namespace tw::bench {
inline std::atomic<long long> allocations{0};
}  // namespace tw::bench

void* operator new(std::size_t n) {
    tw::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n == 0 ? 1 : n)) return p;
    throw std::bad_alloc();
}
// GCC takes free() for a mismatch with the replaced new above, which is malloc().
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}
#pragma GCC diagnostic pop
