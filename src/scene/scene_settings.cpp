/*
 * Builds the settings page: three sliders with minus and plus buttons, and three toggles.
 * SettingsBuilder supplies the repeated pieces, and BuildSettingsPage calls it with the captions,
 * ranges and handlers, then stores the resulting controls in the main window. Changes made by the
 * player go to MainWindow's update methods, and the round buttons to its increment methods.
 * Starting values are set without notifying, so building the page changes no setting.
 */
#include <string>

#include "platform/core/scene.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "scene/scene_window_pages.h"
#include "windows/main_window.h"
#include "windows/window_art.h"
#include "windows/window_layout_kit.h"

namespace tw {
namespace {

const Color kGreen = Color::Rgb255(46, 150, 82);
const Color kTrack = Color::Rgb255(214, 206, 186);
const Color kOff = Color::Rgb255(170, 168, 160);

// Holds only references and lives as long as the BuildSettingsPage call. Callbacks that stay
// behind must therefore not capture it; they take copies of the functions passed in.
struct SettingsBuilder {
    const WindowLayoutKit& kit;
    SceneObject& page;
    MainWindow& w;
    const WindowArt& art;

    Button& Round(const std::string& name, float x, float y, const std::string& caption,
                  std::function<void()> onClick) const {
        Button& b =
            kit.CaptionButton(name, &page, {x, y}, {56, 56}, art.button, kGreen, caption, onClick);
        // Collected in order of creation: minus then plus, for music, sound and speed, six buttons
        // in all.
        w.plusMinusButtons.push_back(&b);
        return b;
    }

    // A captioned slider from `low` to `high` in whole steps, with minus and plus buttons;
    // `layoutValue` is the value it has until the settings are loaded.
    Slider& Row(const std::string& name, const std::string& caption, float y, float low, float high,
                float layoutValue, std::function<void()> changed,
                std::function<void(int32_t)> step) const {
        kit.Label(&page, {0, y + 40}, {400, 32}, caption, 24, WindowLayoutKit::kInk, true);
        // Each button has its own copy of the step function and differs only in the sign: the plus
        // beside Music ends in IncrementMusicVolume(1).
        Round(name + "Minus", -180, y, "-", [step] { step(-1); });
        Round(name + "Plus", 180, y, "+", [step] { step(1); });
        Image& track = kit.Picture(name, &page, {0, y}, {260, 26}, art.button, kTrack);
        track.sliced = true;
        track.raycastTarget = true;
        Slider& slider = track.object().AddComponent<Slider>();
        // The range and whole steps are set before the starting value, so that value is applied to
        // a slider that already has its limits.
        slider.minValue = low;
        slider.maxValue = high;
        slider.wholeNumbers = true;
        // Starts with no width; the slider gets it as fillRect, and the handle as handleRect.
        Image& fill = kit.Picture("Fill", &track.object(), {0, 0}, {0, 26}, art.button, kGreen);
        fill.sliced = true;
        slider.fillRect = &fill.object();
        Image& handle =
            kit.Picture("Handle", &track.object(), {0, 0}, {40, 40}, art.button, Color{1, 1, 1, 1});
        handle.sliced = true;
        slider.handleRect = &handle.object();
        slider.SetValueWithoutNotify(layoutValue);
        // The new value is dropped because the handlers take no argument. The listener is added
        // after the starting value is in place.
        slider.onValueChanged.push_back([changed](float) { changed(); });
        return slider;
    }

    // Makes one captioned toggle inside the holder. The label spans x = -170 to 110 and the box
    // 118 to 182, so they stay 8 units apart.
    Toggle& Switch(SceneObject& holder, const std::string& name, const std::string& caption,
                   float y, std::function<void()> changed) const {
        Text& label =
            kit.Label(&holder, {-30, y}, {280, 40}, caption, 24, WindowLayoutKit::kInk, true);
        label.hAlign = HAlign::Left;
        Image& box = kit.Picture(name, &holder, {150, y}, {64, 52}, art.button, kOff);
        box.sliced = true;
        box.raycastTarget = true;
        Toggle& toggle = box.object().AddComponent<Toggle>();
        // The box is both the area that takes the tap and the toggle's target graphic; the check
        // mark is a separate image on top.
        toggle.targetGraphic = &box;
        Image& check = kit.Picture("Check", &box.object(), {0, 0}, {40, 40}, art.checkMark);
        toggle.checkGraphic = &check;
        toggle.onValueChanged.push_back([changed](bool) { changed(); });
        return toggle;
    }
};

}  // namespace

void BuildSettingsPage(const WindowLayoutKit& kit, SceneObject& page, MainWindow& w,
                       const WindowArt& art) {
    SettingsBuilder b{kit, page, w, art};
    // Music and sound run from 0 to 10 and start at 2.
    w.musicSlider = &b.Row(
        "MusicSlider", "Music", 220, 0, 10, 2, [&w] { w.UpdateMusicVolume(); },
        [&w](int32_t d) { w.IncrementMusicVolume(d); });
    w.soundSlider = &b.Row(
        "SoundSlider", "Sound", 110, 0, 10, 2, [&w] { w.UpdateSoundVolume(); },
        [&w](int32_t d) { w.IncrementSoundVolume(d); });
    // Deal speed has just three settings, 1 to 3, and starts on the middle one.
    w.speedSlider = &b.Row(
        "SpeedSlider", "Deal Speed", 0, 1, 3, 2, [&w] { w.UpdateSpeedVolume(); },
        [&w](int32_t d) { w.IncrementSpeedVolume(d); });

    // The toggles start off: loading the settings switches on those that are on, and
    // their handlers carry the options to the engine.
    SceneObject& holder = kit.Make("ToggleHolder", &page, {0, -160}, {440, 220});
    // The toggles are children of this holder, so their positions are relative to it: y = 70, 0
    // and -70 become -90, -160 and -230 on the page.
    w.toggleHolder = &holder;
    w.assistArrowsToggle = &b.Switch(holder, "AssistArrowsToggle", "Assist Arrows", 70,
                                     [&w] { w.UpdateAssistArrows(); });
    w.assistColorsToggle = &b.Switch(holder, "AssistColorsToggle", "Assist Colours", 0,
                                     [&w] { w.UpdateAssistColors(); });
    w.saveBatteryToggle = &b.Switch(holder, "SaveBatteryToggle", "Save Battery", -70,
                                    [&w] { w.UpdateSaveBattery(); });
    Text* info = nullptr;
    // Stands left of the Save Battery label on the same line: its right edge is at -182 and the
    // label begins at -170.
    kit.CaptionButton(
        "ButtonSaveBatteryInfo", &holder, {-202, -70}, {40, 40}, art.button,
        Color::Rgb255(58, 120, 196), "?", [&w] { w.ButtonSaveBatteryInfo(); }, &info);
    info->fontSize = 22;
}

}  // namespace tw
