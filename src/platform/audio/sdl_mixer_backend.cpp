/*
 * Opens SDL_mixer, at once or on a worker thread, and plays clips on its channels. MixerOpening
 * runs TryOpen in the background, MixerHandOver polls it from a scene step, and HandTo passes the
 * finished backend to the device. To play, a clip is turned into a chunk cached under its id, the
 * mixer picks a channel, and a new voice id is written in that channel's slot. Later calls search
 * the slots for the id.
 */
#include "platform/audio/sdl_mixer_backend.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/mixer_api.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"

namespace tw {
namespace {

// 0.5 becomes 64 of MIX_MAX_VOLUME's 128. The clamp also keeps out negative values, which
// Mix_Volume takes as a query and not as a volume.
int MixVolume(float v) {
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

}  // namespace

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::Open() {
    std::string problem;
    std::unique_ptr<SdlMixerBackend> backend = TryOpen(problem);
    if (!backend) Log::Warning(problem);
    return backend;
}

std::unique_ptr<SdlMixerBackend> SdlMixerBackend::TryOpen(std::string& problem) {
    const MixerApi& mix = MixerApi::Get();
    if (!mix.ok) {
        problem = "no audio: " + mix.error;
        return nullptr;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        problem = std::string("no audio: ") + SDL_GetError();
        return nullptr;
    }
    // No change of format allowed: SDL converts for the hardware itself, and the clips
    // play from their own samples.
    if (mix.OpenAudioDevice(kRate, AUDIO_S16SYS, kDeviceChannels, 1024, nullptr, 0) != 0) {
        problem = std::string("no audio device: ") + SDL_GetError();
        // No backend exists yet whose destructor would balance the SDL_InitSubSystem above.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // From here on the destructor closes the device and the audio subsystem.
    std::unique_ptr<SdlMixerBackend> backend(new SdlMixerBackend(mix));
    mix.AllocateChannels(kChannels);
    // PlaysAsItIs and Convert go by these reported values, not by the constants asked for.
    mix.QuerySpec(&backend->frequency_, &backend->format_, &backend->deviceChannels_);
    return backend;
}

MixerOpening::MixerOpening(bool open) {
    if (!open) return;
    // The problem text travels back in the result, and the thread that calls HandTo logs it.
    opening_ = std::async(std::launch::async, [] {
        Result r;
        r.backend = SdlMixerBackend::TryOpen(r.problem);
        return r;
    });
}

// With no future, because none was started or HandTo has taken its result, this is true and HandTo
// does nothing. The zero wait only polls.
bool MixerOpening::Ready() const {
    return !opening_.valid() ||
           opening_.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void MixerOpening::HandTo(AudioDevice& device) {
    if (!opening_.valid()) return;
    // get() leaves the future invalid, so a second HandTo returns at the check above.
    Result r = opening_.get();
    if (r.backend) {
        device.UseBackend(std::move(r.backend));
    } else {
        Log::Warning(r.problem);
    }
}

MixerHandOver::MixerHandOver(MixerOpening& opening, AudioDevice& device, Scene& scene)
    : opening_(opening), device_(device), scene_(scene) {
    scene_.AddStep(FramePhase::Input, this);
}

MixerHandOver::~MixerHandOver() {
    if (!done_) scene_.RemoveStep(this);
}

void MixerHandOver::Step() {
    if (done_ || !opening_.Ready()) return;
    // Tells the destructor that the step is already removed.
    done_ = true;
    scene_.RemoveStep(this);
    opening_.HandTo(device_);
}

// Channels are halted first because they read the chunks, and chunks are freed while the mixer is
// still open. The sample bytes go last, with chunks_ itself, since freeing a QuickLoad_RAW chunk
// leaves its buffer alone.
SdlMixerBackend::~SdlMixerBackend() {
    mix_.HaltChannel(-1);
    for (auto& [id, stored] : chunks_) mix_.FreeChunk(stored.chunk);
    mix_.CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlMixerBackend::PlaysAsItIs(const AudioClip& clip) const {
    return format_ == AUDIO_S16SYS && deviceChannels_ == clip.channels() &&
           frequency_ == clip.sampleRate();
}

bool SdlMixerBackend::Convert(const AudioClip& clip, Stored& stored) const {
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip.channels()),
                          clip.sampleRate(), format_, static_cast<Uint8>(deviceChannels_),
                          frequency_) < 0) {
        Log::Warning("cannot convert the sound " + clip.name() + ": " + SDL_GetError());
        return false;
    }
    size_t bytes = clip.samples().size() * sizeof(int16_t);
    // SDL converts in place, so the buffer must hold the largest intermediate stage: 1000 bytes
    // with a len_mult of 4 need 4000, while cvt.len stays 1000.
    stored.converted.resize(bytes * static_cast<size_t>(std::max(1, cvt.len_mult)));
    std::memcpy(stored.converted.data(), clip.samples().data(), bytes);
    cvt.buf = stored.converted.data();
    cvt.len = static_cast<int>(bytes);
    if (cvt.needed != 0 && SDL_ConvertAudio(&cvt) != 0) {
        Log::Warning("cannot convert the sound " + clip.name() + ": " + SDL_GetError());
        return false;
    }
    // Cut to the bytes that hold sound, or the spare room at the end would be played too.
    stored.converted.resize(cvt.needed != 0 ? static_cast<size_t>(cvt.len_cvt) : bytes);
    return true;
}

// Null for an empty clip or a failed conversion. Failures are not cached, so the next play tries
// again; successes stay until the backend is destroyed.
Mix_Chunk* SdlMixerBackend::ChunkFor(const AudioClip& clip) {
    auto it = chunks_.find(clip.id());
    if (it != chunks_.end()) return it->second.chunk;
    if (clip.samples().empty()) return nullptr;
    Stored stored;
    Uint8* bytes = nullptr;
    size_t length = 0;
    if (PlaysAsItIs(clip)) {
        // The mixer only reads a chunk's bytes (no effects are registered), so the clip's
        // samples serve as they are.
        stored.clipSamples = clip.sharedSamples();
        bytes = reinterpret_cast<Uint8*>(const_cast<int16_t*>(stored.clipSamples->data()));
        length = stored.clipSamples->size() * sizeof(int16_t);
    } else {
        if (!Convert(clip, stored)) return nullptr;
        bytes = stored.converted.data();
        length = stored.converted.size();
    }
    // The chunk reads the bytes in place; they live as long as the chunk.
    stored.chunk = mix_.QuickLoad_RAW(bytes, static_cast<Uint32>(length));
    if (stored.chunk == nullptr) return nullptr;
    Mix_Chunk* chunk = stored.chunk;
    // Moving the vector or shared pointer keeps its heap block where it is, so the address given
    // to the chunk stays valid inside the map.
    chunks_.emplace(clip.id(), std::move(stored));
    return chunk;
}

VoiceId SdlMixerBackend::Play(const AudioClip& clip, float volume, bool loop) {
    Mix_Chunk* chunk = ChunkFor(clip);
    if (chunk == nullptr) return 0;
    // The first -1 asks for any free channel, the loop count is -1 for endless or 0 for once, and
    // the last -1 sets no time limit.
    int channel = mix_.PlayChannelTimed(-1, chunk, loop ? -1 : 0, -1);
    if (channel < 0 || channel >= kChannels) return 0;
    mix_.Volume(channel, MixVolume(volume));
    VoiceId id = nextId_++;
    // Replaces the id of the voice that last used the channel. If voice 5 ended on channel 3 and
    // voice 9 starts there, Stop(5) finds no slot and voice 9 plays on.
    channelVoice_[static_cast<size_t>(channel)] = id;
    return id;
}

int SdlMixerBackend::ChannelOf(VoiceId voice) const {
    // Unused slots hold 0, so a search for 0 would wrongly match one of them.
    if (voice == 0) return -1;
    for (int c = 0; c < kChannels; ++c) {
        if (channelVoice_[static_cast<size_t>(c)] == voice) return c;
    }
    return -1;
}

void SdlMixerBackend::Stop(VoiceId voice) {
    int c = ChannelOf(voice);
    if (c >= 0) mix_.HaltChannel(c);
}

bool SdlMixerBackend::IsPlaying(VoiceId voice) const {
    int c = ChannelOf(voice);
    // A finished voice keeps its slot until the channel is used again, so the mixer is asked as
    // well.
    return c >= 0 && mix_.Playing(c) != 0;
}

void SdlMixerBackend::SetVolume(VoiceId voice, float volume) {
    int c = ChannelOf(voice);
    if (c >= 0) mix_.Volume(c, MixVolume(volume));
}

}  // namespace tw
