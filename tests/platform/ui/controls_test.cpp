/*
 * Drives a button, a toggle and a slider with simulated pointer events. The fixture places one
 * control on a canvas, and each test adds the component it needs to it. Input is queued through
 * PointerInput and a scene tick follows before results are read. The tests then check the values,
 * the handler calls and the graphics that reflect the state.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

// One 200 x 40 control centred at (270, 480) on a full-screen canvas.
struct ControlsTest : ::testing::Test {
    Scene scene;
    PointerInput input{scene};
    SceneObject* control = nullptr;
    Image* look = nullptr;

    void SetUp() override {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.localPosition = {270, 480, 0};
        canvas.size = {540, 960};
        canvas.AddComponent<Canvas>();
        control = &scene.CreateObject("Control", &canvas);
        control->size = {200, 40};
        look = &control->AddComponent<Image>();
    }
    // Press and release fall in separate frames, as in a real tap.
    void Tap(Vec2 p, Vec2 release) {
        input.Press(p);
        scene.Tick(kDt);
        input.Release(release);
        scene.Tick(kDt);
    }
};

// The control covers x 170 to 370 and y 460 to 500, so (270, 600) is off it and (300, 480) is on
// it.
TEST_F(ControlsTest, ButtonClicksOnATapOverItselfWhileInteractable) {
    Button& button = control->AddComponent<Button>();
    button.targetGraphic = look;
    int clicks = 0;
    button.onClick.push_back([&] { ++clicks; });
    struct Case {
        const char* name;
        bool interactable;
        Vec2 release;
        int clicks;
    };
    const Case cases[] = {
        {"tap", true, {270, 480}, 1},
        {"release after dragging off", true, {270, 600}, 0},
        {"drag that ends back over it", true, {300, 480}, 0},
        {"not interactable", false, {270, 480}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks = 0;
        button.interactable = c.interactable;
        input.Press({270, 480});
        scene.Tick(kDt);
        EXPECT_EQ(look->stateTint, c.interactable ? button.pressedTint : button.disabledTint);
        // Just the case released at x = 300 moves off first. It ends over the button but must not
        // click, because leaving it cancels the tap.
        if (c.release.x != 270) input.Move({270, 600});
        input.Release(c.release);
        scene.Tick(kDt);
        EXPECT_EQ(clicks, c.clicks);
        // A default Color is the untinted look, restored even when the release was elsewhere.
        EXPECT_EQ(look->stateTint, c.interactable ? Color{} : button.disabledTint);
    }
}

TEST_F(ControlsTest, ToggleFlipsOnATapAndTellsItsHandlers) {
    Toggle& toggle = control->AddComponent<Toggle>();
    SceneObject& check = scene.CreateObject("Check", control);
    toggle.checkGraphic = &check.AddComponent<Image>();
    std::vector<bool> changes;
    toggle.onValueChanged.push_back([&](bool on) { changes.push_back(on); });
    // The first tick brings the check mark in line with the toggle, which starts off.
    scene.Tick(kDt);
    EXPECT_FALSE(toggle.checkGraphic->enabled);
    Tap({270, 480}, {270, 480});
    EXPECT_TRUE(toggle.isOn());
    EXPECT_TRUE(toggle.checkGraphic->enabled);
    Tap({270, 480}, {270, 480});
    toggle.SetIsOnWithoutNotify(true);
    toggle.SetIsOn(true);  // no change, no call
    // The two taps are reported; the silent set and the set to the same value are not.
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST_F(ControlsTest, SliderTakesItsValueFromThePointerAndClamps) {
    Slider& slider = control->AddComponent<Slider>();
    SceneObject& fill = scene.CreateObject("Fill", control);
    fill.AddComponent<Image>();
    slider.fillRect = &fill;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> changes;
    slider.onValueChanged.push_back([&](float v) { changes.push_back(v); });

    input.Press({170 + 150, 480});  // three quarters along: 7.5, rounded
    scene.Tick(kDt);
    // The press is 150 of 200 along, so 0.75 * 10 = 7.5 becomes 8, and the fill is 8 / 10 * 200 =
    // 160 wide, starting at the left edge, -100 from the centre.
    EXPECT_EQ(slider.value(), 8);
    EXPECT_FLOAT_EQ(fill.size.x, 160);
    EXPECT_FLOAT_EQ(fill.localPosition.x, -100);
    // The drag goes on outside the control, with the value held at the minimum.
    input.Move({100, 480});  // past the left end
    input.Release({100, 480});
    scene.Tick(kDt);
    EXPECT_EQ(slider.value(), 0);
    // 25 is clamped to 10 and -3 to 0, and handlers receive the clamped values.
    slider.SetValue(slider.value() + 25);
    slider.SetValue(-3);
    EXPECT_EQ(changes, (std::vector<float>{8, 0, 10, 0}));
}

}  // namespace
}  // namespace tw
