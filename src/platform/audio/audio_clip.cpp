/*
 * Builds sound clips and numbers them from one shared counter.
 */
#include "platform/audio/audio_clip.h"

#include <algorithm>
#include <atomic>

namespace tw {
namespace {
// Atomic, so clips may be made on several threads at once.
uint64_t NextClipId() {
    static std::atomic<uint64_t> next{1};
    return next++;
}
}  // namespace

// Rate and channel count are clamped because length() and frames() divide by them.
AudioClip::AudioClip(std::string name, int sampleRate, int channels, Samples samples)
    : name_(std::move(name)),
      sampleRate_(std::max(1, sampleRate)),
      channels_(std::clamp(channels, 1, 2)),
      samples_(std::make_shared<const Samples>(std::move(samples))),
      id_(NextClipId()) {}

}  // namespace tw
