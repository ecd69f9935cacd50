/*
 * Turns a compile-time table of recipes into finished clips. Each clip takes the same path: a
 * recipe synthesises raw float samples, the samples are scaled to the recipe's peak, and the
 * result is either kept as floats or converted to 16-bit PCM. Callers pick a clip by name or by
 * its position in the table, so the table's order is also the order of the names and of both bulk
 * results.
 */
#include "state/sound/sound_bank.h"

#include <string>

#include "platform/core/log.h"
#include "state/sound/sound_effects.h"
#include "state/sound/synth.h"

namespace tw {
namespace {

struct Recipe {
    std::string_view name;
    std::vector<float> (*make)();
    // Peak level, chosen so that the loudest 50 ms of each effect lands near its group's
    // level: card and move sounds about -16 dBFS RMS, feedback about -14, rewards about
    // -12. Dense noisy sounds therefore peak higher than pure tones; all stay in 0.3-0.9.
    float peak;
};

// A row's position is its public index. Extra rows fail to compile, but a missing one would leave
// a trailing entry with a null `make`, which Cook would call.
constexpr std::array<Recipe, SoundBank::kClipCount> kRecipes{{
    {"m_Music", sound_recipe::Music, 0.60f},
    {"m_Shuffle", sound_recipe::Shuffle, 0.85f},
    {"m_DealCard", sound_recipe::DealCard, 0.59f},
    {"m_CardLand", sound_recipe::CardLand, 0.64f},
    {"m_MovePile", sound_recipe::MovePile, 0.68f},
    {"m_MoveFinish", sound_recipe::MoveFinish, 0.38f},
    {"m_MoveFail", sound_recipe::MoveFail, 0.62f},
    {"m_TrophyFade", sound_recipe::TrophyFade, 0.59f},
    {"m_TrophyDeliver", sound_recipe::TrophyDeliver, 0.68f},
    {"m_AwardDiamond", sound_recipe::AwardDiamond, 0.72f},
    {"m_AwardGold", sound_recipe::AwardGold, 0.80f},
    {"m_AwardSilver", sound_recipe::AwardSilver, 0.64f},
    {"m_AwardBronze", sound_recipe::AwardBronze, 0.62f},
    {"m_Finish", sound_recipe::Finish, 0.80f},
    {"m_ScaleIn", sound_recipe::ScaleIn, 0.33f},
    {"m_ComboCountReached", sound_recipe::ComboCountReached, 0.44f},
    {"m_Fail", sound_recipe::Fail, 0.45f},
    {"m_Unlock", sound_recipe::Unlock, 0.62f},
    {"m_DefaultWindowIn", sound_recipe::WindowIn, 0.59f},
    {"m_DefaultWindowOut", sound_recipe::WindowOut, 0.66f},
    {"m_Error", sound_recipe::Error, 0.32f},
    {"m_Play", sound_recipe::Play, 0.49f},
}};

// Copies the names out of the table, so that index i means the same clip in both. The views point
// at string literals and stay valid for the whole run.
constexpr std::array<std::string_view, SoundBank::kClipCount> MakeNames() {
    std::array<std::string_view, SoundBank::kClipCount> names{};
    for (size_t i = 0; i < names.size(); ++i) names[i] = kRecipes[i].name;
    return names;
}

constexpr std::array<std::string_view, SoundBank::kClipCount> kNames = MakeNames();
static_assert(kNames[SoundBank::kMusicIndex] == "m_Music");

// Scaling needs the finished buffer, since the factor is the target over the measured peak: for
// 0.59, a raw peak of 1.18 is multiplied by 0.5.
SynthClip Cook(const Recipe& r) {
    SynthClip clip{std::string(r.name), synth::kSynthRate, r.make()};
    synth::NormalizePeak(clip.samples, r.peak);
    return clip;
}

// Expects samples already levelled, because ToPcm16 clips beyond [-1, 1]; a peak of 0.59 becomes
// 19333.
AudioClipRef ToClip(std::string_view name, std::span<const float> samples) {
    return std::make_shared<AudioClip>(std::string(name), synth::kSynthRate, 1,
                                       synth::ToPcm16(samples));
}

}  // namespace

const std::array<std::string_view, SoundBank::kClipCount>& SoundBank::Names() {
    return kNames;
}

std::optional<SynthClip> SoundBank::Make(std::string_view name) {
    for (const Recipe& r : kRecipes) {
        if (r.name == name) return Cook(r);
    }
    Log::Warning("No sound is made for the name \"" + std::string(name) + "\"");
    return std::nullopt;
}

std::vector<SynthClip> SoundBank::MakeAll() {
    std::vector<SynthClip> clips;
    clips.reserve(kRecipes.size());
    for (const Recipe& r : kRecipes) clips.push_back(Cook(r));
    return clips;
}

AudioClipRef SoundBank::MakeClip(size_t index) {
    // Unlike an unknown name in Make, an index out of range gives null without a log line.
    if (index >= kRecipes.size()) return nullptr;
    const SynthClip clip = Cook(kRecipes[index]);
    return ToClip(clip.name, clip.samples);
}

AudioClipRef SoundBank::MakeClip(size_t index, std::span<float> samples) {
    if (index >= kRecipes.size()) return nullptr;
    // The peak is measured over all of `samples`, so the span must hold the complete clip; a part
    // alone would be scaled by its own peak.
    synth::NormalizePeak(samples, kRecipes[index].peak);
    return ToClip(kRecipes[index].name, samples);
}

std::vector<AudioClipRef> SoundBank::MakeAllClips() {
    std::vector<AudioClipRef> clips;
    clips.reserve(kRecipes.size());
    for (size_t i = 0; i < kRecipes.size(); ++i) clips.push_back(MakeClip(i));
    return clips;
}

}  // namespace tw
