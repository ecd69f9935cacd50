#pragma once

#include <cstdint>

namespace tw {

class AudioClip;

// One playing sound; 0 is none.
using VoiceId = uint64_t;

// Where sounds are played: SDL2_mixer in the window, a null device headless. Kept thin:
// the sources decide what plays; a backend only starts, stops and reports voices.
class AudioBackend {
  public:
    virtual ~AudioBackend() = default;
    // 0 when the sound cannot be played (no free channel, a clip it cannot convert).
    virtual VoiceId Play(const AudioClip& clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
};

}  // namespace tw
