#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "state/sound/synth_clip.h"

namespace tw {

// Every clip the sound controller plays, made at start-up instead of loaded from files.
class SoundBank {
  public:
    static constexpr size_t kClipCount = 22;

    // "m_Music" and then the 21 effects, in the controller's field order.
    static const std::array<std::string_view, kClipCount>& Names();
    static constexpr size_t kMusicIndex = 0;

    // The clip for one field name; an unknown name is logged and gives nothing.
    static std::optional<SynthClip> Make(std::string_view name);

    // All clips, in the order of Names().
    static std::vector<SynthClip> MakeAll();

    // Clip `index` of Names() as the controller plays it: synthesised, then 16-bit PCM.
    // Touches nothing shared, so clips may be made on several threads at once.
    static AudioClipRef MakeClip(size_t index);
    // The same from `samples` its recipe gave, made elsewhere (the music by its ranges);
    // levels them in place.
    static AudioClipRef MakeClip(size_t index, std::span<float> samples);
    // Every clip as the controller plays it, one after another, in the order of Names().
    static std::vector<AudioClipRef> MakeAllClips();
};

}  // namespace tw
