// The settings page: three sliders with plus and minus buttons and three toggles. Every
// change takes effect at once and is kept in the settings store; LoadSettings reads the
// store back into the controls before the first frame.
#include <cmath>

#include "game/engine.h"
#include "platform/audio/audio_source.h"
#include "platform/core/scene.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "state/main_references.h"
#include "state/sound_controller.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"

namespace tw {
namespace {

// Null while the references or the header are not there, so callers test the result before using
// it.
HeaderFooter* Header() {
    return Main_References::control != nullptr ? Main_References::control->headerFooterScript
                                               : nullptr;
}

// An assist key: on exactly when it is 1; absent, it is written as 1 and the toggle
// set on.
void LoadAssist(SettingsStore& settings, const char* key, Toggle* toggle) {
    // Without a toggle the store is left alone too, so a missing key is not written in that case.
    if (toggle == nullptr) return;
    if (settings.HasKey(key)) {
        toggle->SetIsOn(settings.GetInt(key) == 1);
    } else {
        settings.SetInt(key, 1);
        toggle->SetIsOn(true);
    }
}

// Only 1 steps up; any other direction, 0 included, steps down by one. Nothing is stored here:
// applying and storing a value is the work of the Update methods.
void Step(Slider* slider, int32_t direction) {
    if (slider != nullptr) slider->SetValue(slider->value() + (direction == 1 ? 1.0f : -1.0f));
}

}  // namespace

void MainWindow::LoadSettings() {
    SettingsStore& settings = scene().settings();
    // With nothing stored the slider keeps the value it has, and UpdateMusicVolume below then
    // writes that value to the store.
    if (musicSlider != nullptr && settings.HasKey("MusicVolume"))
        musicSlider->SetValue(settings.GetFloat("MusicVolume"));
    if (soundSlider != nullptr) soundSlider->SetValue(settings.GetFloat("SoundVolume", 2));
    if (speedSlider != nullptr) speedSlider->SetValue(settings.GetFloat("SpeedVolume", 2));
    // These two read the sliders, so they have to come after the sliders are set; called earlier,
    // they would overwrite the stored values with the sliders' old ones.
    UpdateSpeedVolume();
    UpdateMusicVolume();
    LoadAssist(settings, "AssistArrowsOn", assistArrowsToggle);
    LoadAssist(settings, "AssistColorsOn", assistColorsToggle);
    // The board has two modes; any other stored value would list nobody.
    if (settings.HasKey("FriendWindow"))
        friend_window = settings.GetInt("FriendWindow") == 1 ? 1 : 0;
    // Without a stored choice the toggle, the frame rate and the header's icon all stay as they
    // are.
    if (settings.HasKey("SaveBatteryOn")) {
        const bool on = settings.GetInt("SaveBatteryOn") == 1;
        if (saveBatteryToggle != nullptr) saveBatteryToggle->SetIsOn(on);
        scene().time().targetFrameRate = on ? 30 : 60;
        if (HeaderFooter* header = Header()) header->UpdateBatterySaveIcon(on ? 1 : 0);
    }
}

void MainWindow::UpdateMusicVolume() {
    if (musicSlider == nullptr) return;
    const float value = musicSlider->value();
    // The slider counts in tenths of the volume, so 7 becomes 0.7. The store keeps the undivided
    // 7, which LoadSettings can put straight back on the slider.
    if (SoundController* sound = Sound()) sound->m_MusicVolume = value / 10;
    if (Main_References::control != nullptr && Main_References::control->musicAudioSource)
        Main_References::control->musicAudioSource->volume = value / 10;
    scene().settings().SetFloat("MusicVolume", value);
}

void MainWindow::UpdateSoundVolume() {
    if (soundSlider == nullptr) return;
    const float value = soundSlider->value();
    // Scaled by ten like the music, but handed to SetSoundVolume instead of being written to a
    // field.
    if (SoundController* sound = Sound()) sound->SetSoundVolume(value / 10);
    scene().settings().SetFloat("SoundVolume", value);
}

void MainWindow::UpdateSpeedVolume() {
    if (speedSlider == nullptr) return;
    const float value = speedSlider->value();
    if (Engine* engine = TheEngine()) {
        // A higher step means a smaller draw_speed: 3 gives 0.25, 1 gives 0.45. The fraction is
        // cut off, so 2.9 counts as 2, and a value outside 1 to 3 leaves the speed as it was.
        switch (static_cast<int32_t>(std::trunc(value))) {
            case 3:
                engine->draw_speed = 0.25f;
                break;
            case 2:
                engine->draw_speed = 0.35f;
                break;
            case 1:
                engine->draw_speed = 0.45f;
                break;
            default:
                break;
        }
    }
    // Stored even when there is no engine to take the speed, so the choice is kept for the next
    // LoadSettings.
    scene().settings().SetFloat("SpeedVolume", value);
}

void MainWindow::IncrementMusicVolume(int32_t direction) {
    Step(musicSlider, direction);
    // Set on each press, even if the slider did not move; WindowMovingInStart clears it when the
    // settings page comes in.
    settings_changed = true;
}

void MainWindow::IncrementSoundVolume(int32_t direction) {
    Step(soundSlider, direction);
    settings_changed = true;
}

void MainWindow::IncrementSpeedVolume(int32_t direction) {
    Step(speedSlider, direction);
    settings_changed = true;
}

void MainWindow::UpdateAssistArrows() {
    if (assistArrowsToggle == nullptr) return;
    const bool on = assistArrowsToggle->isOn();
    // Written as 1 or 0 because LoadAssist takes exactly 1 as on. It comes before the engine test,
    // so the choice is kept without an engine.
    scene().settings().SetInt("AssistArrowsOn", on ? 1 : 0);
    if (Engine* engine = TheEngine()) {
        engine->assist_arrows = on;
        // Cells are redrawn only once a game has started; before that, setting the flag is enough.
        if (engine->game_started) engine->UpdateCellViews(0);
    }
    settings_changed = true;
}

void MainWindow::UpdateAssistColors() {
    if (assistColorsToggle == nullptr) return;
    const bool on = assistColorsToggle->isOn();
    scene().settings().SetInt("AssistColorsOn", on ? 1 : 0);
    if (Engine* engine = TheEngine()) {
        engine->assist_colors = on;
        // The order matters: the flag first, then the sprites, then the header's card and the
        // cells, so that neither is refreshed before the new choice has been applied.
        engine->AssignSprites();
        if (HeaderFooter* header = Header()) header->UpdateDrawCardImage();
        if (engine->game_started) engine->UpdateCellViews(0);
    }
    settings_changed = true;
}

void MainWindow::UpdateSaveBattery() {
    if (saveBatteryToggle == nullptr) return;
    const bool on = saveBatteryToggle->isOn();
    // The same 30 or 60 frames and the same icon values as in LoadSettings; a change to one place
    // has to be made in the other, or the choice would act differently after a restart.
    scene().time().targetFrameRate = on ? 30 : 60;
    if (HeaderFooter* header = Header()) header->UpdateBatterySaveIcon(on ? 1 : 0);
    scene().settings().SetInt("SaveBatteryOn", on ? 1 : 0);
    settings_changed = true;
}

}  // namespace tw
