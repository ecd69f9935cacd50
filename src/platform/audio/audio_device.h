#pragma once

#include <memory>

#include "platform/audio/audio_backend.h"

namespace tw {

// The program's audio output: the backend and the listener's master volume. Made by
// the program before the scene and kept until after it, since sources stop their sounds
// when they are destroyed.
class AudioDevice {
  public:
    explicit AudioDevice(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

    AudioBackend& backend() { return *backend_; }
    const AudioBackend& backend() const { return *backend_; }

    // Scales every source that does not ignore it, from 0 to 1; playing sounds follow
    // within a frame.
    float listenerVolume = 1;

  private:
    std::unique_ptr<AudioBackend> backend_;
};

}  // namespace tw
