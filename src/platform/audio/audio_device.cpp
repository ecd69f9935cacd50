/*
 * Swaps the backend beneath live sources and detaches them when the device goes, editing their
 * private voices directly as a friend.
 */
#include "platform/audio/audio_device.h"

#include "platform/audio/audio_source.h"

namespace tw {

AudioDevice::~AudioDevice() {
    for (AudioSource* s : sources_) s->device_ = nullptr;
}

void AudioDevice::UseBackend(std::unique_ptr<AudioBackend> backend) {
    std::vector<AudioSource*> looping;
    for (AudioSource* s : sources_) {
        // Asked before the stops below, after which the voice would no longer count as playing.
        if (s->loop && s->main_ != 0 && backend_->IsPlaying(s->main_)) looping.push_back(s);
        for (const AudioSource::Shot& shot : s->shots_) backend_->Stop(shot.voice);
        if (s->main_ != 0) backend_->Stop(s->main_);
        // The old backend's voices mean nothing to the new one.
        s->main_ = 0;
        s->shots_.clear();
    }
    backend_ = std::move(backend);
    // Play goes through backend_, so it has to follow the swap; the new backend must not be null.
    for (AudioSource* s : looping) s->Play();
}

}  // namespace tw
