/*
 * Drives the settings page in the built scene and checks each change in up to three places: the
 * control on the page, the running game (sound, deal speed, frame rate, card faces) and the key in
 * the settings store. The fixture tests reach the page by tapping from the menu, so time has to
 * pass for the pages to change before they check anything. The restart test builds two programs in
 * turn on one settings file and works on the window directly. The last test draws the page to a
 * picture.
 */
#include <gtest/gtest.h>

#include "../platform/data/temp_folder.h"
#include "game/card_scroller_cell_view.h"
#include "game/mouse_detect.h"
#include "platform/audio/audio_source.h"
#include "platform/data/settings_store.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "state/sound_controller.h"
#include "window_pages_fixture.h"

namespace tw {
namespace {

// Control and Shown take the sub-window's number counted from one: here 7 is the menu, 1 the
// settings, 9 the help pages and 12 the tips list.
struct SettingsTest : WindowPagesFixture {
    HeaderFooter* header() const { return Main_References::control->headerFooterScript; }
    // Goes by way of the menu, so the window must be closed first. A failed ASSERT returns from
    // this helper only, and the test body runs on.
    void OpenSettings() {
        OpenMenu();
        Tap(Control(7, "ButtonSettings"));
        Seconds(1.5f);
        ASSERT_TRUE(Shown(1));
    }
    // Each press takes two frames, one down and one up, with no further wait. The value must
    // therefore have changed by the time the button is released.
    void Press(const char* control, int times = 1) {
        for (int i = 0; i < times; ++i) Tap(Control(1, control));
    }
};

// No page is opened here, so the values checked come from the start of the program alone.
TEST_F(SettingsTest, AFreshInstallStartsFromTheDefaultsAndWritesTheAssistKeys) {
    SettingsStore& keys = scene.settings();
    SoundController& sound = *SoundController::Instance(scene);
    // The sliders count in whole steps and a volume is a tenth of its step: 2 gives 0.2.
    EXPECT_EQ(window->soundSlider->value(), 2);
    EXPECT_FLOAT_EQ(sound.m_SoundVolume, 0.2f);
    EXPECT_FLOAT_EQ(audio->listenerVolume, 0.2f);
    EXPECT_FLOAT_EQ(sound.m_MusicVolume, 0.2f);
    EXPECT_FLOAT_EQ(engine->draw_speed, 0.35f);
    EXPECT_TRUE(window->assistArrowsToggle->isOn());
    EXPECT_TRUE(window->assistColorsToggle->isOn());
    EXPECT_TRUE(engine->assist_arrows);
    EXPECT_TRUE(engine->assist_colors);
    EXPECT_EQ(keys.GetInt("AssistArrowsOn"), 1);
    EXPECT_EQ(keys.GetInt("AssistColorsOn"), 1);
    // The store keeps the slider's step and not the value worked out from it: 2 here, while
    // draw_speed is 0.35.
    EXPECT_EQ(keys.GetFloat("SpeedVolume"), 2);
    EXPECT_EQ(keys.GetFloat("MusicVolume"), 2);
    // Unlike the assist keys, this one stays absent until the player uses the toggle, and absent
    // has to read as off.
    EXPECT_FALSE(keys.HasKey("SaveBatteryOn"));
    EXPECT_FALSE(window->saveBatteryToggle->isOn());
    EXPECT_EQ(scene.time().targetFrameRate, 60);
    EXPECT_EQ(engine->cardSprites, player->card_sprites_color);
}

TEST_F(SettingsTest, PlusAndMinusMoveTheSlidersAndMarkThePageChanged) {
    OpenSettings();
    // Opening the page alone must not count as a change, or the closing check at the end would
    // prove nothing.
    EXPECT_FALSE(window->settings_changed);
    Press("MusicSliderPlus", 9);  // 2 to 10, and one press at the top
    EXPECT_EQ(window->musicSlider->value(), 10);
    EXPECT_FLOAT_EQ(SoundController::Instance(scene)->m_MusicVolume, 1.0f);
    EXPECT_EQ(scene.settings().GetFloat("MusicVolume"), 10);
    EXPECT_TRUE(window->settings_changed);
    Press("SoundSliderMinus", 2);
    EXPECT_FLOAT_EQ(audio->listenerVolume, 0.0f);
    // The deal speed: 1, 2 and 3 give 0.45, 0.35 and 0.25 s.
    Press("SpeedSliderMinus");
    EXPECT_FLOAT_EQ(engine->draw_speed, 0.45f);
    Press("SpeedSliderPlus", 2);
    EXPECT_FLOAT_EQ(engine->draw_speed, 0.25f);
    EXPECT_EQ(scene.settings().GetFloat("SpeedVolume"), 3);
    // After a change, closing the page closes the window instead of going to the menu.
    window->Clicked();
    Seconds(1.5f);
    EXPECT_FALSE(window->window_is_active);
}

TEST_F(SettingsTest, TheColourAssistRedrawsEveryCardAndTheDrawCardPictureAtOnce) {
    OpenSettings();
    Press("AssistColorsToggle");
    EXPECT_FALSE(engine->assist_colors);
    EXPECT_EQ(scene.settings().GetInt("AssistColorsOn"), 0);
    // The deck's next card shows in the classic faces at once.
    ASSERT_FALSE(engine->deckList.empty());
    // The next card is taken from the back of deckList, and its spriteIndex picks the same card in
    // either set of faces.
    EXPECT_EQ(header()->drawCardImage->sprite,
              player->card_sprites[static_cast<size_t>(engine->deckList.back()->spriteIndex)]);
    ASSERT_FALSE(engine->cardsList.empty());
    // A card on the table holds its face twice, in its own sprite and in the image of its slot.
    // Both have to be swapped, or the picture and the card would disagree.
    for (const CardRef& card : engine->cardsList) {
        const SpriteRef classic = player->card_sprites[static_cast<size_t>(card->spriteIndex)];
        EXPECT_EQ(card->sprite, classic);
        ASSERT_NE(card->mouseDetect, nullptr);
        EXPECT_EQ(card->mouseDetect->cardImage->sprite, classic);
    }
    // Cards still in the deck are switched too, so that those drawn later match the ones on the
    // table.
    for (const CardRef& card : engine->deckList)
        EXPECT_EQ(card->sprite, player->card_sprites[static_cast<size_t>(card->spriteIndex)]);
}

TEST_F(SettingsTest, TheHelpPagesCardsWearTheFacesOfTheColourSetting) {
    // Page 48's cards, reached through the tips as the player reads them.
    auto page48Faces = [&] {
        OpenMenu();
        Tap(Control(7, "ButtonTips"));
        Seconds(1.5f);
        Tap(Control(12, "ButtonSuitChangeTips"));
        Seconds(1.5f);
        // The tips have an order of their own, not that of the page numbers. Each number is the
        // page shown before the tap on Next, so the fourth tap leads from 47 to 48.
        for (int32_t page : {11, 29, 19, 47}) {
            EXPECT_EQ(window->current_help_window, page);
            Tap(Control(9, "ButtonTipsNext"));
            Seconds(1.5f);
        }
        EXPECT_EQ(window->current_help_window, 48);
        std::vector<const Sprite*> shown;
        // Addresses are compared, so a card passes only if it shows the very sprite object of the
        // expected set.
        for (const SceneObject* card : window->window48Pile1)
            shown.push_back(card->GetComponent<Image>()->sprite.get());
        CloseAll();
        return shown;
    };
    auto faces = [&](const std::array<SpriteRef, 52>& set) {
        // Page 48's first pile: 5, 9, 5 and 2 of hearts, hearts, clubs, hearts.
        const size_t cards[] = {4, 8, 3 * 13 + 4, 1};
        // A card's index is 13 for each suit before its own, plus its rank less one: the 5 of
        // clubs is 3 * 13 + 4 = 43, and the 2 of hearts is 1.
        std::vector<const Sprite*> v;
        for (size_t c : cards) v.push_back(set[c].get());
        return v;
    };
    ASSERT_TRUE(engine->assist_colors);  // the default: four colours
    EXPECT_EQ(page48Faces(), faces(player->card_sprites_color));
    OpenSettings();
    Press("AssistColorsToggle");
    // The window has to be closed again, because page48Faces starts by opening the menu.
    CloseAll();
    EXPECT_EQ(page48Faces(), faces(player->card_sprites));
}

TEST_F(SettingsTest, TheArrowAndBatteryTogglesActAtOnce) {
    OpenSettings();
    Press("AssistArrowsToggle");
    EXPECT_FALSE(engine->assist_arrows);
    EXPECT_EQ(scene.settings().GetInt("AssistArrowsOn"), 0);
    for (const CardRef& card : engine->cardsList) {
        // Each cell has three groups of arrows. An entry may be null, and those that exist must
        // all be disabled while the page is still open.
        for (const auto* arrows : {&card->mouseDetect->cellViewScript->slot1Arrows,
                                   &card->mouseDetect->cellViewScript->slot2Arrows,
                                   &card->mouseDetect->cellViewScript->slot3Arrows}) {
            for (const Image* a : *arrows) EXPECT_TRUE(a == nullptr || !a->enabled);
        }
    }
    Press("SaveBatteryToggle");
    EXPECT_EQ(scene.time().targetFrameRate, 30);
    EXPECT_TRUE(header()->iconSaveBattery->object().activeSelf());
    EXPECT_EQ(scene.settings().GetInt("SaveBatteryOn"), 1);
    Press("SaveBatteryToggle");
    EXPECT_EQ(scene.time().targetFrameRate, 60);
    EXPECT_FALSE(header()->iconSaveBattery->object().activeSelf());
    // The battery help page returns to the settings.
    Press("ButtonSaveBatteryInfo");
    Seconds(1.5f);
    EXPECT_EQ(window->current_help_window, 51);
    window->Clicked();
    Seconds(1.5f);
    EXPECT_TRUE(Shown(1));
}

// What the player set is there again after the program was started anew.
TEST(SettingsKept, EverySettingIsKeptAcrossARestart) {
    Log::SetEchoToStderr(false);
    testing::TempFolder folder;
    // One run of the program. The store is put in before Build, so that the scene is built with
    // this file's settings, and one frame runs before the window is used.
    struct Program {
        Scene scene;
        ArtBook art{false};
        explicit Program(const std::filesystem::path& file) {
            scene.UseSettings(std::make_unique<SettingsStore>(file));
            SceneBuilder(scene, art, SceneServices{}).Build();
            scene.Tick(1.0f / 60);
        }
        MainWindow& window() const { return *Main_References::control->mainWindowScript; }
    };
    const auto file = folder / "settings.json";
    {
        // The inner block destroys the first program before the second is built. Both are reached
        // through the same globals, Main_References::control and Engine::main, so they must not
        // overlap.
        Program first(file);
        MainWindow& w = first.window();
        w.IncrementMusicVolume(1);
        w.IncrementSoundVolume(1);
        w.IncrementSoundVolume(1);
        w.IncrementSpeedVolume(1);
        w.assistArrowsToggle->SetIsOn(false);
        w.assistColorsToggle->SetIsOn(false);
        w.saveBatteryToggle->SetIsOn(true);
        w.SetFriendWindow(1);
    }
    Program second(file);
    MainWindow& w = second.window();
    // From the default step 2: music 2 + 1 = 3, sound 2 + 1 + 1 = 4, speed 2 + 1 = 3, which is
    // 0.25 s a card.
    EXPECT_EQ(w.musicSlider->value(), 3);
    EXPECT_EQ(w.soundSlider->value(), 4);
    EXPECT_EQ(w.speedSlider->value(), 3);
    EXPECT_FLOAT_EQ(Engine::main->draw_speed, 0.25f);
    EXPECT_FLOAT_EQ(SoundController::Instance(second.scene)->m_SoundVolume, 0.4f);
    EXPECT_FALSE(w.assistArrowsToggle->isOn());
    EXPECT_FALSE(Engine::main->assist_arrows);
    EXPECT_FALSE(w.assistColorsToggle->isOn());
    EXPECT_FALSE(Engine::main->assist_colors);
    EXPECT_TRUE(w.saveBatteryToggle->isOn());
    EXPECT_EQ(second.scene.time().targetFrameRate, 30);
    EXPECT_TRUE(
        Main_References::control->headerFooterScript->iconSaveBattery->object().activeSelf());
    EXPECT_EQ(w.friend_window, 1);
    Log::SetEchoToStderr(true);
}

// A picture of the settings page (build folder).
TEST(SettingsScreenshot, DrawsThePage) {
    DrawnScene d;
    ASSERT_TRUE(d.sdl.ok()) << d.sdl.error();
    MainWindow& window = *Main_References::control->mainWindowScript;
    // Both handlers are called without a frame between them; the 2.5 s after them let the page
    // settle before the picture is taken.
    window.ButtonMenu();
    window.ButtonSettings();
    d.Run(2.5f);
    EXPECT_EQ(window.current_window, 1);
    EXPECT_TRUE(d.Shot("settings_page"));
}

}  // namespace
}  // namespace tw
