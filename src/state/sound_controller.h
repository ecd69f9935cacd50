#pragma once

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"

namespace tw {

class AudioDevice;
class AudioListener;
class AudioSource;
class Scene;

// Plays the game's sound effects on a small pool of audio sources that sit on the object
// of the audio listener, and the looping music on one of them, which ignores the master
// volume. Every effect has its own Play_ method, so callers never handle clips.
class SoundController : public Component {
  public:
    // The instance; on first use, when none is known yet, the one in the scene.
    static SoundController* Instance(const Scene& scene);

    AudioDevice* device = nullptr;  // set in the scene

    int32_t m_MaxAudioSource = 6;
    AudioClipRef m_Music;
    AudioClipRef m_Shuffle, m_DealCard, m_CardLand, m_MovePile, m_MoveFinish, m_MoveFail,
        m_TrophyFade, m_TrophyDeliver, m_AwardDiamond, m_AwardGold, m_AwardSilver, m_AwardBronze,
        m_Finish, m_ScaleIn, m_ComboCountReached, m_Fail, m_Unlock, m_DefaultWindowIn,
        m_DefaultWindowOut, m_Error, m_Play;
    float m_SoundVolume = 0.2f;
    float m_MusicVolume = 0.1f;

    void Play_Shuffle() { PlayClipPooled(m_Shuffle); }
    void Play_DealCard() { PlayClipPooled(m_DealCard); }
    void Play_CardLand() { PlayClipPooled(m_CardLand); }
    void Play_MovePile() { PlayClipPooled(m_MovePile); }
    void Play_MoveFinish() { PlayClipPooled(m_MoveFinish); }
    void Play_MoveFail() { PlayClipPooled(m_MoveFail); }
    void Play_TrophyFade() { PlayClipPooled(m_TrophyFade); }
    void Play_TrophyDeliver() { PlayClipPooled(m_TrophyDeliver); }
    void Play_AwardDiamond() { PlayClipPooled(m_AwardDiamond); }
    void Play_AwardGold() { PlayClipPooled(m_AwardGold); }
    void Play_AwardSilver() { PlayClipPooled(m_AwardSilver); }
    void Play_AwardBronze() { PlayClipPooled(m_AwardBronze); }
    void Play_Finish() { PlayClipPooled(m_Finish); }
    void Play_ScaleIn() { PlayClipPooled(m_ScaleIn); }
    void Play_ComboCountReached() { PlayClipPooled(m_ComboCountReached); }
    void Play_Fail() { PlayClipPooled(m_Fail); }
    void Play_Unlock() { PlayClipPooled(m_Unlock); }
    void Play_DefaultWindowIn() { PlayClipPooled(m_DefaultWindowIn); }
    void Play_DefaultWindowOut() { PlayClipPooled(m_DefaultWindowOut); }
    void Play_Error() { PlayClipPooled(m_Error); }
    void Play_Play() { PlayClipPooled(m_Play); }
    void Play_Music() { PlayMusicClip(m_Music); }

    void SetSoundVolume(float v);
    void SetMusicVolume(float v);
    bool IsMusicPlaying() const;

    void PlayClipPooled(const AudioClipRef& clip);
    void PlayMusicClip(const AudioClipRef& clip);
    void SetUpListener();
    void LoadVolumes();

    // The sources on the listener's object, in order.
    std::vector<AudioSource*> Sources() const;

  protected:
    void Created() override;
    void Started() override;
    void Destroyed() override;

  private:
    static inline SoundController* instance_ = nullptr;
    AudioListener* listener_ = nullptr;  // on this object, from SetUpListener
    AudioListener* Listener() const;
    AudioSource& AddSource();
};

}  // namespace tw
