/*
 * Simulates playback from a clock alone: Play works out when a voice would end, and the queries
 * compare that time with the present. Nothing runs between calls. Stop merely marks a voice, and
 * the next Play removes the stopped and ended ones.
 */
#include "platform/audio/null_audio_backend.h"

#include <algorithm>
#include <limits>

#include "platform/audio/audio_clip.h"

namespace tw {

VoiceId NullAudioBackend::Play(const AudioClip& clip, float volume, bool loop) {
    double now = now_();
    // Finished voices are forgotten, so the list stays as short as what plays.
    std::erase_if(voices_, [&](const Voice& v) { return v.stopped || v.until <= now; });
    Voice v;
    // Ids count up from 1 and are not reused, which startedCount relies on and which keeps 0 free
    // to mean no voice.
    v.id = nextId_++;
    v.clip = clip.name();
    v.volume = volume;
    v.loop = loop;
    v.start = now;
    // 22050 frames at 44100 Hz started at 2.0 end at 2.5. An empty clip ends as it starts and
    // never counts as playing.
    v.until = loop ? std::numeric_limits<double>::infinity() : now + clip.length();
    voices_.push_back(v);
    return v.id;
}

// Points into voices_, so the result is good only until the next Play changes the list.
const NullAudioBackend::Voice* NullAudioBackend::Get(VoiceId id) const {
    auto it =
        std::find_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.id == id; });
    return it != voices_.end() ? &*it : nullptr;
}

void NullAudioBackend::Stop(VoiceId voice) {
    for (Voice& v : voices_) {
        if (v.id == voice) v.stopped = true;
    }
}

bool NullAudioBackend::IsPlaying(VoiceId voice) const {
    const Voice* v = Get(voice);
    return v != nullptr && !v->stopped && now_() < v->until;
}

void NullAudioBackend::SetVolume(VoiceId voice, float volume) {
    for (Voice& v : voices_) {
        if (v.id == voice) v.volume = volume;
    }
}

std::vector<NullAudioBackend::Voice> NullAudioBackend::Playing() const {
    double now = now_();
    std::vector<Voice> out;
    for (const Voice& v : voices_) {
        if (!v.stopped && now < v.until) out.push_back(v);
    }
    return out;
}

}  // namespace tw
