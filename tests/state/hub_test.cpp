/*
 * Tests the panel stack, the loading panel, the move card pool and the sound controller in a bare
 * scene that is ticked by hand. The tests build their objects, tick once or more so that the
 * components can set themselves up, and then act and read the results from the components or from
 * the shared Main_References. Time moves in steps of 1/60 s, so a delay is expressed as a number
 * of frames. The sound tests extend the same fixture with an audio device whose backend takes its
 * time from the scene, which keeps playback in step with the ticks.
 */
#include <gtest/gtest.h>

#include "game/engine.h"
#include "game/move_card.h"
#include "platform/anim/panel_animation_settings.h"
#include "platform/anim/panel_animator.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "state/game_control.h"
#include "state/gui_panel.h"
#include "state/main_loading.h"
#include "state/main_references.h"
#include "state/move_control.h"
#include "state/sound_controller.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// The hub object is made in SetUp, ahead of anything a test adds, so the shared references exist
// when panels and controllers look for them. The scene owns the components; refs merely points at
// one.
struct HubTest : ::testing::Test {
    Scene scene;
    Main_References* refs = nullptr;
    void SetUp() override {
        SceneObject& hub = scene.CreateObject("hub");
        refs = &hub.AddComponent<Main_References>();
        hub.AddComponent<PanelAnimationSettings>();
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kDt);
    }
    // A panel object with its own canvas and a slide animator, and a canvas behind it.
    template <class Panel = GUIPanel>
    Panel& MakePanel(const char* name, Canvas*& behind) {
        SceneObject& back = scene.CreateObject(std::string(name) + "-behind");
        // An out-parameter: the caller's pointer is set here, so that the test can watch the input
        // of the canvas behind the panel.
        behind = &back.AddComponent<Canvas>();
        SceneObject& o = scene.CreateObject(name);
        o.AddComponent<Canvas>();
        o.AddComponent<PanelAnimator>().move.on = true;
        Panel& p = o.AddComponent<Panel>();
        // The list of canvases whose input is blocked while this panel is open and given back when
        // it hides.
        p.m_CanvasesToDeactivated = {behind};
        return p;
    }
};

TEST_F(HubTest, PanelsStackWithTheirSortingOrdersAndHandInputBack) {
    Canvas* behindA = nullptr;
    Canvas* behindB = nullptr;
    GUIPanel& a = MakePanel("a", behindA);
    GUIPanel& b = MakePanel("b", behindB);
    EXPECT_FLOAT_EQ(scene.FindComponent<PanelAnimationSettings>()->panelSpeed, 4);
    // New components get one tick before the first Show, as in the other tests here.
    Frames(1);

    a.Show();
    b.Show();
    EXPECT_EQ(refs->active_panels, (std::vector<GUIPanel*>{&a, &b}));
    // The first open panel sorts at 6 and the next at 7, so the one opened later lies on top.
    EXPECT_EQ(a.panelCanvas()->sortingOrder, 6);
    EXPECT_EQ(b.panelCanvas()->sortingOrder, 7);
    EXPECT_FALSE(behindA->inputEnabled);
    EXPECT_FALSE(behindB->inputEnabled);

    a.Show();  // already open: shown again, not stacked twice, order kept
    EXPECT_EQ(refs->active_panels.size(), 2u);
    EXPECT_EQ(a.panelCanvas()->sortingOrder, 6);

    b.Hide();  // the lower panel gets its input back and keeps its own canvases blocked
    EXPECT_EQ(refs->active_panels, (std::vector<GUIPanel*>{&a}));
    EXPECT_FALSE(b.panel_is_active);
    EXPECT_TRUE(behindB->inputEnabled);
    EXPECT_FALSE(behindA->inputEnabled);
    EXPECT_TRUE(a.panelCanvas()->inputEnabled);
    EXPECT_FALSE(b.panelCanvas()->inputEnabled);
    EXPECT_EQ(b.panelCanvas()->sortingOrder, 7);  // raised while it moves out
    // 91 frames are about 1.52 s, enough for the raised order to fall back to 0.
    Frames(91);
    EXPECT_EQ(b.panelCanvas()->sortingOrder, 0);
}

TEST_F(HubTest, APanelShownAgainWithinTheResetDelayKeepsItsNewOrder) {
    Canvas* behind = nullptr;
    GUIPanel& a = MakePanel("a", behind);
    Frames(1);
    a.Show();
    a.Hide();
    // Half a second after Hide, the pending reset of the order has not yet run.
    Frames(30);
    a.Show();
    // Runs to 150 frames after the Hide, well past the point where its reset would fall. A reset
    // that ignored the second Show would leave 0 here instead of 6.
    Frames(120);
    EXPECT_TRUE(a.panel_is_active);
    EXPECT_EQ(a.panelCanvas()->sortingOrder, 6);
}

TEST_F(HubTest, TheLoadingPanelShowsAndHidesOnTheOneShotSignals) {
    GameControl& gc = scene.CreateObject("state").AddComponent<GameControl>();
    Canvas* behind = nullptr;
    MainLoading& loading = MakePanel<MainLoading>("loading", behind);
    SceneObject& spinner = scene.CreateObject("spinner", &loading.object());
    // Set before the first tick, which is expected to switch the spinner off.
    loading.loadingObject = &spinner;
    Frames(1);
    EXPECT_EQ(refs->mainLoadingScript, &loading);
    EXPECT_FALSE(spinner.activeSelf());

    gc.connecting = true;
    Frames(1);
    EXPECT_TRUE(loading.panel_shown);
    EXPECT_TRUE(spinner.activeSelf());
    EXPECT_EQ(refs->active_panels.size(), 1u);

    // Both in one frame: shown and hidden again, both signals cleared.
    gc.internet_loaded = true;
    gc.connecting = true;
    Frames(1);
    EXPECT_FALSE(gc.connecting);
    EXPECT_FALSE(gc.internet_loaded);
    // The hide has to win. If the show were handled last, the panel would stay open with both
    // signals already cleared and nothing left to close it.
    EXPECT_FALSE(loading.panel_shown);
    EXPECT_FALSE(spinner.activeSelf());
    EXPECT_TRUE(refs->active_panels.empty());
}

TEST_F(HubTest, TheMoveCardPoolIsMadeOnceAndEachCardRegistersHidden) {
    SceneObject& parent = scene.CreateObject("moveControl");
    MoveControl& pool = scene.CreateObject("pool").AddComponent<MoveControl>();
    pool.moveControl = &parent;
    pool.moveCardTemplate = [&](SceneObject& under) -> SceneObject& {
        SceneObject& o = scene.CreateObject("moveCard", &under);
        // Off the origin on purpose: the zero position checked at the end then proves that it was
        // reset, not merely left alone.
        o.localPosition = {50, 50, 0};
        o.AddComponent<Image>();
        o.AddComponent<MoveCard>();
        return o;
    };
    // The second tick would show a pool that is filled again on each frame, as the counts below
    // would double.
    Frames(2);
    ASSERT_EQ(pool.moveCards.size(), static_cast<size_t>(Engine::kMaxMoveCards));
    // The cards hang under the object given as moveControl, not under the one that carries the
    // pool.
    EXPECT_EQ(parent.childCount(), static_cast<size_t>(Engine::kMaxMoveCards));
    for (MoveCard* card : pool.moveCards) {
        EXPECT_FALSE(card->image->enabled);
        EXPECT_EQ(card->object().localPosition, (Vec3{0, 0, 0}));
    }
}

// Adds sound to the fixture. The device owns the backend, and null is a borrowed pointer for
// asking what is playing.
struct SoundTest : HubTest {
    NullAudioBackend* null = nullptr;
    std::unique_ptr<AudioDevice> device;
    SoundController* sound = nullptr;
    void SetUp() override {
        // Overriding SetUp replaces the base version, so it is called by hand; without it there
        // would be no hub and refs would stay null.
        HubTest::SetUp();
        auto backend = std::make_unique<NullAudioBackend>([this] { return scene.time().time; });
        // Taken before the move below, which leaves backend empty.
        null = backend.get();
        device = std::make_unique<AudioDevice>(std::move(backend));
    }
    void TearDown() override { sound = nullptr; }
    // The default of 44100 frames at 44100 Hz is one second of mono sound. The name matters, as
    // EffectsPlaying counts by it.
    static AudioClipRef Clip(const char* name, int frames = 44100) {
        return std::make_shared<AudioClip>(name, 44100, 1, std::vector<int16_t>(frames, 100));
    }
    SoundController& Make(const char* name = "sound") {
        SoundController& s = scene.CreateObject(name).AddComponent<SoundController>();
        // The device and clips are filled in after the component is added, so tests tick only once
        // Make has returned.
        s.device = device.get();
        s.m_Music = Clip("music");
        s.m_DealCard = Clip("deal");
        return s;
    }
    int EffectsPlaying() const {
        int n = 0;
        for (const auto& v : null->Playing()) n += v.clip == "deal" ? 1 : 0;
        return n;
    }
};

TEST_F(SoundTest, FiveEffectsPlayBesideTheMusicAndASixthIsDropped) {
    sound = &Make();
    Frames(1);
    ASSERT_TRUE(sound->IsMusicPlaying());
    EXPECT_EQ(refs->musicAudioSource, sound->Sources().front());
    // One source for the music, which comes first, and five for effects.
    EXPECT_EQ(sound->Sources().size(), 6u);

    sound->Play_DealCard();  // within 1.5 s of the scene's start: silent
    EXPECT_EQ(EffectsPlaying(), 0);
    // With the frame before, 91 frames or about 1.52 s have passed, just beyond the silent start.
    Frames(90);
    // No tick falls between the six calls, so none of the one-second clips can end and free its
    // source.
    for (int i = 0; i < 6; ++i) sound->Play_DealCard();
    EXPECT_EQ(EffectsPlaying(), 5);
    EXPECT_EQ(sound->Sources().size(), 6u);
    sound->Play_Error();  // no clip set: silent and harmless
    // The music and five effects; neither the dropped sixth nor the missing clip adds a voice.
    EXPECT_EQ(null->Playing().size(), 6u);
}

TEST_F(SoundTest, VolumesComeFromTheSettingsOrTheDefaults) {
    struct Case {
        const char* name;
        bool storeSound;
        bool storeMusic;
        float soundVolume;
        float musicVolume;
    };
    // Stored values are in tenths: 5 becomes 0.5 and 3 becomes 0.3. The defaults are given
    // directly as 0.2 and 0.1.
    const Case cases[] = {
        {"defaults", false, false, 0.2f, 0.1f},
        {"stored 5 and 3", true, true, 0.5f, 0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh scene for each case, with its settings written before the controller is added
        // and ticked.
        Scene local;
        local.CreateObject("hub").AddComponent<Main_References>();
        if (c.storeSound) local.settings().SetFloat("SoundVolume", 5);
        if (c.storeMusic) local.settings().SetFloat("MusicVolume", 3);
        SoundController& s = local.CreateObject("sound").AddComponent<SoundController>();
        s.device = device.get();
        s.m_Music = Clip("music");
        local.Tick(kDt);
        EXPECT_FLOAT_EQ(s.m_SoundVolume, c.soundVolume);
        EXPECT_FLOAT_EQ(device->listenerVolume, c.soundVolume);
        EXPECT_FLOAT_EQ(s.m_MusicVolume, c.musicVolume);
        // Read through control because refs belongs to the fixture's own scene, not to this local
        // one.
        EXPECT_FLOAT_EQ(Main_References::control->musicAudioSource->volume, c.musicVolume);
    }
}

TEST_F(SoundTest, ASecondControllerLeavesTheFirstListenerTheOnlyOne) {
    SceneObject& stray = scene.CreateObject("camera");
    AudioListener& strayListener = stray.AddComponent<AudioListener>();
    sound = &Make("first");
    Frames(1);
    EXPECT_FALSE(strayListener.enabled);
    SceneObject& second = scene.CreateObject("second");
    second.AddComponent<SoundController>().device = device.get();
    // Checked without a tick in between: the duplicate marks its object while it is being added.
    // The object itself goes with the next tick, so setting its device above still reaches a live
    // component.
    EXPECT_TRUE(second.destroyPending());
    EXPECT_EQ(SoundController::Instance(scene), sound);
    Frames(1);
    EXPECT_EQ(scene.Find("second"), nullptr);
    EXPECT_TRUE(sound->IsMusicPlaying());
}

}  // namespace
}  // namespace tw
