#pragma once

#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace tw {

class AudioDevice;

// Plays clips on the device. Play starts the source's own clip (looping when loop is
// set) in place of what it played before; PlayOneShot plays another clip once beside
// it without touching the source's clip. It counts as playing while any of its sounds
// plays. Changes of volume, ignoreListenerVolume and the listener's volume reach the
// playing sounds within a frame. Destroying the source stops its sounds.
class AudioSource : public Component {
  public:
    explicit AudioSource(AudioDevice& device);
    ~AudioSource() override;

    AudioClipRef clip;
    float volume = 1;
    bool loop = false;
    bool ignoreListenerVolume = false;

    bool isPlaying() const;
    void Play();
    void Stop();
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);

  protected:
    void Update() override;
    // Follows volume changes, which happen in frames that run anyway.
    double UpdateDueIn() const override { return kNotDue; }
    void Destroyed() override { Stop(); }

  private:
    struct Shot {
        VoiceId voice;
        float scale;
    };
    float Effective(float scale) const;
    void Forget();
    friend class AudioDevice;

    AudioDevice* device_;
    VoiceId main_ = 0;
    std::vector<Shot> shots_;
    float applied_ = -1;  // the effective volume last given to the backend
};

}  // namespace tw
