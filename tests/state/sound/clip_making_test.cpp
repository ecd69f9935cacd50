/*
 * Checks that making the game's audio clips on worker threads changes nothing a player would hear.
 * The reference is one serial build, made on first use and shared by the tests; worker counts from
 * 0 to 8 and a whole scene build are compared against it clip by clip. Comparison goes by
 * position, so every list here has to be in the sound bank's order.
 */
#include "state/sound/clip_making.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/art/art_book.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "scene/scene_builder.h"
#include "state/sound/sound_bank.h"
#include "state/sound_controller.h"

namespace tw {
namespace {

// Same name, format and samples: what a player would hear, byte for byte.
void ExpectSameClips(const std::vector<AudioClipRef>& got, const std::vector<AudioClipRef>& want) {
    // The size check comes first because the loop indexes both lists. A failed ASSERT leaves this
    // helper only, so the calling test goes on.
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        ASSERT_TRUE(got[i] && want[i]) << i;
        EXPECT_EQ(got[i]->name(), want[i]->name());
        EXPECT_EQ(got[i]->sampleRate(), want[i]->sampleRate()) << want[i]->name();
        EXPECT_EQ(got[i]->channels(), want[i]->channels()) << want[i]->name();
        EXPECT_TRUE(got[i]->samples() == want[i]->samples()) << want[i]->name();
    }
}

const std::vector<AudioClipRef>& SerialClips() {
    // A function-local static: the slow serial build runs on the first call, and later calls reuse
    // its result.
    static const std::vector<AudioClipRef> clips = SoundBank::MakeAllClips();
    return clips;
}

TEST(ClipMaking, WorkersMakeTheSerialClipsByteForByte) {
    ASSERT_EQ(SerialClips().size(), SoundBank::kClipCount);
    EXPECT_EQ(SerialClips().front()->name(), "m_Music");
    // 0: the taker makes every clip itself; 8: more workers than the work needs.
    for (int workers : {0, 1, 2, 4, 8}) {
        SCOPED_TRACE(testing::Message() << workers << " workers");
        ClipMaking making(workers);
        std::vector<AudioClipRef> clips = making.Take();
        ExpectSameClips(clips, SerialClips());
        std::vector<AudioClipRef> again = making.Take();
        ASSERT_EQ(again.size(), clips.size());
        EXPECT_EQ(again.front(), clips.front()) << "a later take gives the same clips";
    }
}

TEST(ClipMaking, ADestroyedMakingJoinsItsWorkersUntaken) {
    for (int workers : {1, 4}) {
        // The destructor runs at the end of each pass with no Take() before it. The test passes if
        // that returns without hanging or crashing.
        ClipMaking making(workers);  // left at once, as a start-up that fails early does
    }
    SUCCEED();
}

// The clips the program's builder gives the sound controller, in its field order.
std::vector<AudioClipRef> BuiltClips(ClipMaking* making) {
    // The scene is declared first since the input and the builder refer to it, and locals are
    // destroyed in reverse order.
    Scene scene;
    PointerInput input{scene};
    AudioDevice audio(std::make_unique<NullAudioBackend>([] { return 0.0; }));
    ArtBook art{false};
    SceneServices services{&audio, &input, {}};
    services.clips = making;
    SceneBuilder(scene, art, services).Build();
    const SoundController* s = SoundController::Instance(scene);
    // The empty list makes the caller's size comparison fail, so a missing controller shows up as
    // a test failure.
    if (s == nullptr) return {};
    return {s->m_Music,         s->m_Shuffle,      s->m_DealCard,        s->m_CardLand,
            s->m_MovePile,      s->m_MoveFinish,   s->m_MoveFail,        s->m_TrophyFade,
            s->m_TrophyDeliver, s->m_AwardDiamond, s->m_AwardGold,       s->m_AwardSilver,
            s->m_AwardBronze,   s->m_Finish,       s->m_ScaleIn,         s->m_ComboCountReached,
            s->m_Fail,          s->m_Unlock,       s->m_DefaultWindowIn, s->m_DefaultWindowOut,
            s->m_Error,         s->m_Play};
}

TEST(ClipMaking, TheBuilderGivesTheControllerTheSameClipsEitherWay) {
    Log::SetEchoToStderr(false);
    std::vector<AudioClipRef> own = BuiltClips(nullptr);
    ClipMaking making(4);
    std::vector<AudioClipRef> handed = BuiltClips(&making);
    Log::SetEchoToStderr(true);
    ExpectSameClips(own, SerialClips());
    ExpectSameClips(handed, SerialClips());
    EXPECT_EQ(handed.front(), making.Take().front()) << "the handed-in clips themselves";
}

}  // namespace
}  // namespace tw
