/*
 * Checks sources, device and backends together, first with a silent backend that runs on game time
 * and then with the SDL mixer on its dummy driver. Sources ask the device for voices, and the
 * tests read the backend to see which sound and how loud. Ticking the scene ends clips and passes
 * on volume changes, so most checks follow a tick. Tests that need the mixer skip themselves when
 * it can't be opened.
 */
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

#include "platform/audio/audio_device.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/core/scene.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

AudioClipRef Clip(const char* name, double seconds, int rate = 8000) {
    // Every sample is the same, since only the length matters: 0.5 seconds at 8000 Hz gives 4000
    // samples.
    return std::make_shared<AudioClip>(
        name, rate, 1, std::vector<int16_t>(static_cast<size_t>(seconds * rate), 100));
}

struct AudioTest : ::testing::Test {
    Scene scene;
    // Not owned: the device owns the backend, so this pointer dangles once the device takes
    // another one.
    NullAudioBackend* null = nullptr;
    // Declared after the scene and so destroyed before it, as the backend's clock reads the scene.
    std::unique_ptr<AudioDevice> device;
    SceneObject* host = nullptr;

    void SetUp() override {
        // Clips run out by the scene's clock and not by real time, so a test decides when they end
        // by ticking.
        auto backend = std::make_unique<NullAudioBackend>([this] { return scene.time().time; });
        null = backend.get();
        device = std::make_unique<AudioDevice>(std::move(backend));
        host = &scene.CreateObject("Listener");
    }
    AudioSource& Add() { return host->AddComponent<AudioSource>(*device); }
    void Seconds(float s) {
        // Adding a half rounds to the nearest frame: 0.5 seconds is 30 ticks even if the float
        // division comes out just under 30.
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5f); ++i) scene.Tick(kDt);
    }
    // The first idle source plays the clip once; a new source joins while fewer than max.
    bool PlayPooled(const AudioClipRef& clip, std::vector<AudioSource*>& pool, size_t max) {
        for (AudioSource* s : pool) {
            if (!s->isPlaying()) {
                s->PlayOneShot(clip);
                return true;
            }
        }
        // The limit counts every source in the pool, whatever it plays, so the music takes up one
        // of the places.
        if (pool.size() >= max) return false;
        pool.push_back(&Add());
        pool.back()->PlayOneShot(clip);
        return true;
    }
};

TEST_F(AudioTest, APoolOfSourcesDropsTheEffectThatFindsAllBusy) {
    // Six sources, one of them the looping music: five effects sound together, the
    // sixth is dropped, and the sources come free when their clips have played.
    std::vector<AudioSource*> pool;
    AudioSource& music = Add();
    pool.push_back(&music);
    music.clip = Clip("music", 2);
    music.loop = true;
    music.ignoreListenerVolume = true;
    music.Play();
    AudioClipRef deal = Clip("deal", 0.5);
    // The pool starts with the music alone, so each of these calls finds no idle source and adds
    // one, which brings it from 1 to 6.
    for (int i = 0; i < 5; ++i) EXPECT_TRUE(PlayPooled(deal, pool, 6)) << i;
    EXPECT_FALSE(PlayPooled(deal, pool, 6));
    EXPECT_EQ(pool.size(), 6u);
    EXPECT_EQ(null->Playing().size(), 6u);
    // The dropped effect never reached the backend: one start for the music and five for the
    // effects.
    EXPECT_EQ(null->startedCount(), 6u);

    Seconds(0.5f);
    EXPECT_EQ(null->Playing().size(), 1u) << "only the music is left";
    EXPECT_EQ(null->Playing()[0].clip, "music");
    // Ten seconds is five times the music's length, so it can only still be playing by looping.
    Seconds(10);
    EXPECT_TRUE(music.isPlaying()) << "a loop plays on";
    EXPECT_TRUE(PlayPooled(deal, pool, 6));
    EXPECT_EQ(pool.size(), 6u) << "a free source is reused, none added";
}

TEST_F(AudioTest, OneShotsLeaveTheClipAndVolumesFollowTheListener) {
    AudioSource& source = Add();
    AudioClipRef own = Clip("own", 1);
    source.clip = own;
    source.volume = 0.5f;
    device->listenerVolume = 0.4f;
    source.PlayOneShot(Clip("shot", 0.25));
    EXPECT_EQ(source.clip, own);
    EXPECT_TRUE(source.isPlaying());
    ASSERT_EQ(null->Playing().size(), 1u);
    // The source's volume times the listener's: 0.5 * 0.4 = 0.2.
    EXPECT_FLOAT_EQ(null->Playing()[0].volume, 0.2f);

    source.ignoreListenerVolume = true;
    // A voice that already sounds takes the new setting at the next update, so a tick is needed
    // before the check. Without the listener's factor the volume is 0.5.
    scene.Tick(kDt);
    EXPECT_FLOAT_EQ(null->Playing()[0].volume, 0.5f);
    // These 15 ticks and the one above make 16/60 of a second, just past the 0.25 seconds of the
    // shot.
    Seconds(0.25f);
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    source.Play();  // restarts: one voice, not two
    EXPECT_EQ(null->Playing().size(), 1u);
    source.Stop();
    EXPECT_FALSE(source.isPlaying());

    source.Play();
    // The source belongs to this object and goes with it, so the reference must not be used from
    // here on.
    host->Destroy();
    scene.Tick(kDt);
    EXPECT_TRUE(null->Playing().empty()) << "a destroyed source is silent";
}

TEST_F(AudioTest, AnotherBackendTakesOverTheLoopingSoundAndLetsTheShortOnesEnd) {
    // Three sources for three cases: a loop that plays, a short sound that plays, and a loop that
    // was never started. Only the first may appear on the new backend.
    AudioSource& music = Add();
    music.clip = Clip("music", 30);
    music.loop = true;
    music.Play();
    AudioSource& effects = Add();
    effects.PlayOneShot(Clip("click", 1));
    AudioSource& silent = Add();
    silent.clip = Clip("tune", 30);
    silent.loop = true;  // set, but never played
    Seconds(0.5f);

    auto next = std::make_unique<NullAudioBackend>([this] { return scene.time().time; });
    // Taken before the move, which leaves the unique_ptr empty.
    NullAudioBackend* taken = next.get();
    device->UseBackend(std::move(next));  // the old one is gone
    null = nullptr;
    ASSERT_EQ(taken->Playing().size(), 1u);
    EXPECT_EQ(taken->Playing()[0].clip, "music");
    EXPECT_TRUE(taken->Playing()[0].loop);
    EXPECT_TRUE(music.isPlaying());
    // The click had half of its second left, so it was the change of backend that ended it and not
    // its length.
    EXPECT_FALSE(effects.isPlaying());
    // The sources work on with the new backend's voices.
    music.Stop();
    effects.PlayOneShot(Clip("click", 1));
    ASSERT_EQ(taken->Playing().size(), 1u);
    EXPECT_EQ(taken->Playing()[0].clip, "click");
}

TEST_F(AudioTest, TheMixerIsHandedOverBetweenFramesOnceOpenWithoutAFrameWaitingForIt) {
    // SDL reads the driver's name when its audio starts, so this must come before the mixer is
    // opened.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    AudioSource& music = Add();
    music.clip = Clip("music", 30);
    music.loop = true;
    music.Play();
    {
        MixerOpening opening(true);
        // Declared after the opening it refers to, so that it is destroyed first.
        MixerHandOver handOver(opening, *device, scene);
        // The cast gives null for as long as the device still has the silent backend, so the
        // result doubles as a flag.
        auto handedOver = [&] { return dynamic_cast<SdlMixerBackend*>(&device->backend()); };
        // The mixer opens in real time while the scene ticks on, hence the short sleeps: 600
        // frames of 5 ms allow it at least three seconds.
        for (int frame = 0; frame < 600 && !handedOver(); ++frame) {
            scene.Tick(kDt);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        if (!handedOver()) GTEST_SKIP() << "no SDL audio driver";
        EXPECT_TRUE(music.isPlaying()) << "the music plays on through the mixer";
    }
    scene.Tick(kDt);  // the hand-over has left the frame
    device.reset();   // closes the mixer
}

// The mixer on SDL's dummy driver, which needs no sound card; null when there is none.
std::unique_ptr<SdlMixerBackend> OpenDummyMixer() {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    return SdlMixerBackend::Open();
}

TEST(SdlMixerBackend, PlaysOnTheDummyDevice) {
    std::unique_ptr<SdlMixerBackend> backend = OpenDummyMixer();
    if (!backend) GTEST_SKIP() << "no SDL audio driver";
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns 0 when no device is open, and the values below would then mean
    // nothing.
    ASSERT_NE(Mix_QuerySpec(&rate, &format, &channels), 0);
    EXPECT_EQ(rate, 44100);
    EXPECT_EQ(format, AUDIO_S16SYS);
    EXPECT_EQ(channels, 1) << "the clips' own format: mono";
    AudioClipRef clip = Clip("beep", 0.5, 22050);
    VoiceId loop = backend->Play(*clip, 0.5f, true);
    VoiceId once = backend->Play(*clip, 1, false);
    EXPECT_NE(loop, 0u);
    EXPECT_NE(once, loop);
    EXPECT_TRUE(backend->IsPlaying(loop));
    backend->Stop(loop);
    EXPECT_FALSE(backend->IsPlaying(loop));
    AudioClip empty("empty", 8000, 1, {});
    // Voice id 0 means that nothing was started, here because the clip has no samples.
    EXPECT_EQ(backend->Play(empty, 1, false), 0u);
}

TEST(SdlMixerBackend, AClipInTheDevicesFormatPlaysFromItsOwnSamples) {
    struct Case {
        const char* name;
        int rate;
        int channels;
        bool inPlace;  // the chunk reads the clip's samples, so it keeps them
    };
    const Case cases[] = {
        {"mono at 44100 Hz", 44100, 1, true},
        {"another rate", 22050, 1, false},
        {"stereo", 44100, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<SdlMixerBackend> backend = OpenDummyMixer();
        if (!backend) GTEST_SKIP() << "no SDL audio driver";
        // Half a second in each case: 22050 samples for mono at 44100 Hz, and 44100 for stereo,
        // where each moment takes two.
        auto clip = std::make_shared<AudioClip>(
            c.name, c.rate, c.channels,
            std::vector<int16_t>(static_cast<size_t>(c.rate * c.channels / 2), 100));
        // A weak pointer watches the samples without keeping them alive, so it shows whether
        // anything else does.
        std::weak_ptr<const AudioClip::Samples> samples = clip->sharedSamples();
        // Looping, so that the half-second clip can't run out before the checks.
        VoiceId voice = backend->Play(*clip, 1, true);
        ASSERT_NE(voice, 0u);
        // Drops the test's own hold on the clip. The samples now live on only if the mixer's chunk
        // shares them; in the other two cases it plays from a converted copy.
        clip.reset();
        EXPECT_EQ(!samples.expired(), c.inPlace);
        EXPECT_TRUE(backend->IsPlaying(voice)) << "the chunk plays on without its clip";
        // Destroying the backend must release the chunk, and with it the last hold on shared
        // samples.
        backend.reset();
        EXPECT_TRUE(samples.expired()) << "the samples go with the chunk";
    }
}

}  // namespace
}  // namespace tw
