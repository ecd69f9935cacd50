#pragma once

#include <memory>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace tw {

class AudioSource;

// The program's audio output: the backend and the listener's master volume. Sources
// keep a pointer to it; a device that goes first (torn down before the scene) detaches
// them, and they fall silent.
class AudioDevice {
  public:
    explicit AudioDevice(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Plays through another backend from now on. A looping sound playing on the old one
    // (the music) starts again on the new one; other sounds end with the old one.
    void UseBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }
    const AudioBackend& backend() const { return *backend_; }

    // Scales every source that does not ignore it, from 0 to 1; playing sounds follow
    // within a frame.
    float listenerVolume = 1;

  private:
    friend class AudioSource;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioSource*> sources_;
};

}  // namespace tw
