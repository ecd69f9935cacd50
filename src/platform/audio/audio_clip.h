#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tw {

// A sound made by the program: 16-bit PCM, interleaved when it has two channels.
class AudioClip {
  public:
    AudioClip(std::string name, int sampleRate, int channels, std::vector<int16_t> samples);

    const std::string& name() const { return name_; }
    int sampleRate() const { return sampleRate_; }
    int channels() const { return channels_; }
    const std::vector<int16_t>& samples() const { return samples_; }
    size_t frames() const { return samples_.size() / static_cast<size_t>(channels_); }
    double length() const { return static_cast<double>(frames()) / sampleRate_; }  // seconds
    uint64_t id() const { return id_; }  // unique for the program's life

  private:
    std::string name_;
    int sampleRate_;
    int channels_;
    std::vector<int16_t> samples_;
    uint64_t id_;
};

using AudioClipRef = std::shared_ptr<const AudioClip>;

}  // namespace tw
