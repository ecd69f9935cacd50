#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

// A sound made by the program: 16-bit PCM, interleaved when it has two channels. The
// samples are shared, so a player that reads them in place can keep them alive.
class AudioClip {
  public:
    using Samples = std::vector<int16_t>;

    AudioClip(std::string name, int sampleRate, int channels, Samples samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const Samples& samples() const { return *samples_; }
    const std::shared_ptr<const Samples>& sharedSamples() const { return samples_; }
    size_t frames() const { return samples_->size() / static_cast<size_t>(channels_); }
    double length() const { return static_cast<double>(frames()) / sampleRate_; }  // seconds
    uint64_t id() const { return id_; }  // unique for the program's life

  private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::shared_ptr<const Samples> samples_;  // never null
    uint64_t id_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace tw
