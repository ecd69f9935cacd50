/*
 * Plays effects and looping music through audio sources attached to the object of the active
 * listener. Started() builds the source pool first, then starts the music on an idle source, then
 * applies the stored volumes. An effect takes an idle source or adds one up to m_MaxAudioSource.
 * Music and effects share that pool, and ignoreListenerVolume is what tells a music source apart
 * later. One instance is kept in instance_, and a second controller destroys its own object.
 */
#include "state/sound_controller.h"

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "state/main_references.h"

namespace tw {
namespace {
// Effects asked for earlier than this after a level load are dropped, not delayed; music is not
// held back by it.
constexpr double kSilentAfterLoadSeconds = 1.5;
// Music may push the pool past m_MaxAudioSource: with six busy sources it still adds a seventh,
// and gives up at ten.
constexpr size_t kMaxSourcesWithMusic = 10;
}  // namespace

SoundController* SoundController::Instance(const Scene& scene) {
    if (instance_ == nullptr) instance_ = scene.FindComponent<SoundController>(true);
    return instance_;
}

void SoundController::Created() {
    if (instance_ == nullptr) {
        instance_ = this;
        return;
    }
    // Instance() may have stored this very object before Created() ran, so only a different one
    // counts as a duplicate.
    if (instance_ != this) {
        SetUpListener();
        object().Destroy();
    }
}

void SoundController::Destroyed() {
    if (instance_ == this) instance_ = nullptr;
}

void SoundController::Started() {
    SetUpListener();
    if (!IsMusicPlaying()) PlayMusicClip(m_Music);
    // Must follow the music: SetMusicVolume() reaches only sources already marked by
    // PlayMusicClip(), and a new source starts at the effect volume.
    LoadVolumes();
}

AudioListener* SoundController::Listener() const {
    // The one on this object once the listener is set up (the others are switched off
    // then); looked up without a scan of the scene, so an effect costs no search.
    if (listener_ != nullptr && listener_->enabled && !listener_->destroyed() &&
        listener_->object().activeInHierarchy())
        return listener_;
    // A listener that was switched off counts as removed.
    for (AudioListener* l : scene().FindComponents<AudioListener>()) {
        if (l->enabled) return l;
    }
    return nullptr;
}

std::vector<AudioSource*> SoundController::Sources() const {
    std::vector<AudioSource*> sources;
    AudioListener* listener = Listener();
    if (listener == nullptr) return sources;
    SceneObject& o = listener->object();
    for (size_t i = 0; i < o.componentCount(); ++i) {
        if (auto* s = dynamic_cast<AudioSource*>(o.component(i)); s != nullptr && !s->destroyed()) {
            sources.push_back(s);
        }
    }
    return sources;
}

AudioSource& SoundController::AddSource() {
    // Needs a listener and a device; both are dereferenced here without a test.
    AudioSource& source = Listener()->object().AddComponent<AudioSource>(*device);
    source.volume = m_SoundVolume;
    return source;
}

void SoundController::PlayClipPooled(const AudioClipRef& clip) {
    if (!clip || scene().time().timeSinceLevelLoad < kSilentAfterLoadSeconds) return;
    AudioListener* listener = Listener();
    if (listener == nullptr || device == nullptr) return;
    // The sources are walked in place: once the pool is full, an effect allocates nothing.
    SceneObject& o = listener->object();
    int32_t sources = 0;
    for (size_t i = 0; i < o.componentCount(); ++i) {
        auto* s = dynamic_cast<AudioSource*>(o.component(i));
        if (s == nullptr || s->destroyed()) continue;
        // Busy sources count too, the music's included: with six sources and music on one, five
        // effects can overlap and a sixth is dropped.
        ++sources;
        if (!s->isPlaying()) {
            // SetSoundVolume() does not touch the pooled sources, so an idle one picks up the
            // current volume here.
            s->volume = m_SoundVolume;
            s->PlayOneShot(clip);
            return;
        }
    }
    // Every source is busy: the pool grows to its limit, and past it the sound is dropped.
    if (sources < m_MaxAudioSource) AddSource().PlayOneShot(clip);
}

void SoundController::PlayMusicClip(const AudioClipRef& clip) {
    if (!clip || Listener() == nullptr || device == nullptr) return;
    AudioSource* music = nullptr;
    std::vector<AudioSource*> sources = Sources();
    for (AudioSource* s : sources) {
        if (!s->isPlaying()) {
            music = s;
            break;
        }
    }
    if (music == nullptr) {
        if (sources.size() >= kMaxSourcesWithMusic) return;
        music = &AddSource();
    }
    music->loop = true;
    music->clip = clip;
    music->ignoreListenerVolume = true;
    music->Play();
    if (Main_References::control != nullptr) Main_References::control->musicAudioSource = music;
}

void SoundController::SetUpListener() {
    for (AudioListener* l : scene().FindComponents<AudioListener>(true)) {
        if (l->object().GetComponent<SoundController>() == nullptr) l->enabled = false;
    }
    listener_ = object().GetComponent<AudioListener>();
    if (listener_ == nullptr) listener_ = &object().AddComponent<AudioListener>();
    if (device == nullptr) return;
    size_t have = Sources().size();
    // Adds just the shortfall, so a repeated call does not grow the pool: with four of six
    // present, i runs over 4 and 5.
    for (size_t i = have; static_cast<int32_t>(i) < m_MaxAudioSource; ++i) AddSource();
}

void SoundController::LoadVolumes() {
    SettingsStore& settings = scene().settings();
    // Stored volumes are ten times the used scale: a stored 5 becomes 0.5. The fallback
    // m_MusicVolume is already in the used scale.
    float music =
        settings.HasKey("MusicVolume") ? settings.GetFloat("MusicVolume") / 10 : m_MusicVolume;
    SetMusicVolume(music);
    if (settings.HasKey("SoundVolume")) m_SoundVolume = settings.GetFloat("SoundVolume") / 10;
    if (device != nullptr) device->listenerVolume = m_SoundVolume;
}

void SoundController::SetSoundVolume(float v) {
    m_SoundVolume = v;
    if (device != nullptr) device->listenerVolume = v;
}

void SoundController::SetMusicVolume(float v) {
    m_MusicVolume = v;
    for (AudioSource* s : Sources()) {
        if (s->ignoreListenerVolume) s->volume = v;
    }
}

bool SoundController::IsMusicPlaying() const {
    for (AudioSource* s : Sources()) {
        if (s->ignoreListenerVolume && s->isPlaying()) return true;
    }
    return false;
}

}  // namespace tw
