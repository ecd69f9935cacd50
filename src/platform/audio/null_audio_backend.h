#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/audio/audio_backend.h"

namespace tw {

// The headless audio device: plays nothing, but knows what would be playing. A voice
// plays from its start until its clip's length has passed on the given clock (forever
// when it loops) or it is stopped.
class NullAudioBackend final : public AudioBackend {
  public:
    struct Voice {
        VoiceId id = 0;
        std::string clip;
        float volume = 0;
        bool loop = false;
        double start = 0;
        double until = 0;  // infinity for a loop
        bool stopped = false;
    };

    // now gives the current time in seconds (the scene's game or real time). It is read
    // by Play, IsPlaying and Playing only.
    explicit NullAudioBackend(std::function<double()> now) : now_(std::move(now)) {}

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

    // The voices playing now, oldest first.
    std::vector<Voice> Playing() const;
    // Every voice started so far.
    size_t startedCount() const { return static_cast<size_t>(nextId_ - 1); }

  private:
    const Voice* Get(VoiceId id) const;
    std::function<double()> now_;
    std::vector<Voice> voices_;
    VoiceId nextId_ = 1;
};

}  // namespace tw
