#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio_backend.h"
#include "platform/core/frame_step.h"

struct Mix_Chunk;

namespace tw {

struct MixerApi;
class Scene;

// Plays through SDL2_mixer: one mixer channel per voice. The device is opened in the
// clips' own format (mono 16-bit at 44100 Hz; SDL converts for the hardware), so a clip
// plays from its own samples, which the backend keeps alive beside the chunk; a clip of
// another format is converted to the device's once, on its first play, and kept.
class SdlMixerBackend final : public AudioBackend {
  public:
    static constexpr int kChannels = 32;
    static constexpr int kRate = 44100;
    static constexpr int kDeviceChannels = 1;  // nothing pans, so mono is enough

    // Opens the audio device; null, with a log line, when there is none.
    static std::unique_ptr<SdlMixerBackend> Open();
    // The same without the log line (for another thread): null and the problem.
    static std::unique_ptr<SdlMixerBackend> TryOpen(std::string& problem);
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

    VoiceId Play(const AudioClip& clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override;
    bool IsPlaying(VoiceId voice) const override;
    void SetVolume(VoiceId voice, float volume) override;

  private:
    explicit SdlMixerBackend(const MixerApi& mix) : mix_(mix) {}
    // What a chunk reads: the clip's own samples or its conversion, alive as long as it.
    struct Stored {
        std::shared_ptr<const std::vector<int16_t>> clipSamples;
        std::vector<uint8_t> converted;
        Mix_Chunk* chunk = nullptr;
    };
    Mix_Chunk* ChunkFor(const AudioClip& clip);
    bool PlaysAsItIs(const AudioClip& clip) const;
    bool Convert(const AudioClip& clip, Stored& stored) const;
    int ChannelOf(VoiceId voice) const;

    const MixerApi& mix_;  // loaded by the thread that opened the mixer
    std::unordered_map<uint64_t, Stored> chunks_;
    std::vector<VoiceId> channelVoice_ = std::vector<VoiceId>(kChannels, 0);
    VoiceId nextId_ = 1;
    int frequency_ = 0;
    uint16_t format_ = 0;
    int deviceChannels_ = 0;
};

class AudioDevice;

// Opens the mixer on a thread of its own (loading SDL_mixer there too), so that the time
// it takes (probing the sound system can take a tenth of a second) passes while the game
// starts and runs its first frames. Nothing else may use SDL's audio meanwhile. Waits for
// the opening when destroyed (an unused mixer is closed).
class MixerOpening {
  public:
    // Starts opening when `open` is set.
    explicit MixerOpening(bool open);

    // Whether HandTo would return at once.
    bool Ready() const;
    // Waits for the mixer and hands it to the device; without one (a log line says why)
    // the device keeps its backend. Once only.
    void HandTo(AudioDevice& device);

  private:
    struct Result {
        std::unique_ptr<SdlMixerBackend> backend;
        std::string problem;
    };
    std::future<Result> opening_;
};

// Hands an opening mixer to the device between two of the scene's frames, once it is
// open, so that no frame waits for it. It must not outlive the scene.
class MixerHandOver : public FrameStep {
  public:
    MixerHandOver(MixerOpening& opening, AudioDevice& device, Scene& scene);
    ~MixerHandOver() override;
    MixerHandOver(const MixerHandOver&) = delete;
    MixerHandOver& operator=(const MixerHandOver&) = delete;
    void Step() override;

  private:
    MixerOpening& opening_;
    AudioDevice& device_;
    Scene& scene_;
    bool done_ = false;
};

}  // namespace tw
