/*
 * Turns play requests into backend voices: one main voice for the source's own clip and a list of
 * one-shots beside it. A source registers with its device, which clears the pointer if it goes
 * first, so the methods that reach the backend check it. Voices end by themselves; Forget drops
 * the ended ones, and Update passes volume changes on to the rest.
 */
#include "platform/audio/audio_source.h"

#include <algorithm>

#include "platform/audio/audio_device.h"

namespace tw {

AudioSource::AudioSource(AudioDevice& device) : device_(&device) {
    device.sources_.push_back(this);
}

AudioSource::~AudioSource() {
    if (device_ != nullptr) std::erase(device_->sources_, this);
}

// Volume 0.8, scale 0.5 and master 0.5 give 0.2. This reads device_ unchecked, so callers test it
// for null first.
float AudioSource::Effective(float scale) const {
    float master = ignoreListenerVolume ? 1.0f : device_->listenerVolume;
    return std::clamp(volume * scale * master, 0.0f, 1.0f);
}

void AudioSource::Forget() {
    if (device_ == nullptr) return;
    const AudioBackend& backend = device_->backend();
    if (main_ != 0 && !backend.IsPlaying(main_)) main_ = 0;
    std::erase_if(shots_, [&](const Shot& s) { return !backend.IsPlaying(s.voice); });
}

bool AudioSource::isPlaying() const {
    if (device_ == nullptr) return false;
    const AudioBackend& backend = device_->backend();
    if (main_ != 0 && backend.IsPlaying(main_)) return true;
    return std::any_of(shots_.begin(), shots_.end(),
                       [&](const Shot& s) { return backend.IsPlaying(s.voice); });
}

void AudioSource::Play() {
    if (device_ == nullptr) return;
    AudioBackend& backend = device_->backend();
    if (main_ != 0) backend.Stop(main_);
    // Without a clip the old main voice is still stopped and main_ becomes 0. One-shots play on.
    main_ = clip ? backend.Play(*clip, Effective(1), loop) : 0;
    applied_ = Effective(1);
}

void AudioSource::Stop() {
    if (device_ == nullptr) return;
    AudioBackend& backend = device_->backend();
    if (main_ != 0) backend.Stop(main_);
    for (const Shot& s : shots_) backend.Stop(s.voice);
    main_ = 0;
    shots_.clear();
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    if (!oneShot || device_ == nullptr) return;
    Forget();
    VoiceId voice = device_->backend().Play(*oneShot, Effective(volumeScale), false);
    // The scale is kept so that Update can work out this shot's volume again.
    if (voice != 0) shots_.push_back({voice, volumeScale});
}

void AudioSource::Update() {
    if (device_ == nullptr || (main_ == 0 && shots_.empty())) return;
    Forget();
    float now = Effective(1);
    // applied_ starts at -1, outside the clamped range, so a source that has only played one-shots
    // sends their volumes on its first update.
    if (now == applied_) return;
    applied_ = now;
    AudioBackend& backend = device_->backend();
    if (main_ != 0) backend.SetVolume(main_, now);
    for (const Shot& s : shots_) backend.SetVolume(s.voice, Effective(s.scale));
}

}  // namespace tw
