/*
 * Builds one scene holding each kind of UI element, advances it a few frames and writes it to a
 * PNG, so that its look can be judged by eye. Small helpers create objects with one component each
 * and hand back references, which the long setup function then adjusts and wires together. The
 * same struct is the data source of the list, so the list calls back into it for row counts,
 * heights and contents. Order matters: targets exist before the press, the row template before the
 * list loads, and the animations start after a first frame.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/anim/panel_animation_settings.h"
#include "platform/anim/panel_animator.h"
#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "platform/art/art_book.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/list/list_data_source.h"
#include "platform/list/list_view.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group_alpha.h"
#include "platform/ui/image.h"
#include "platform/ui/loading_effect.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace tw {
namespace {

// One frame at 60 frames per second. The scene moves only by explicit ticks of this length, so the
// picture doesn't depend on real time.
constexpr float kDt = 1.0f / 60.0f;

// A scene that shows every element once, for looking at: it is drawn to
// ui_demo.png in the build folder.
struct Demo : ListDataSource {
    // Declared before the input, which is built from it: members are initialised in this order and
    // destroyed in reverse.
    Scene scene;
    PointerInput input{scene};
    ArtBook art{true};
    SceneObject* canvas = nullptr;
    CellTemplate row;

    // With no parent, the position is in scene coordinates; with one, it is relative to the
    // parent. The root canvas is centred at (270, 480), so its children count from the middle of
    // the 540 by 960 area.
    SceneObject& Make(const std::string& name, SceneObject* parent, Vec2 at, Vec2 size) {
        SceneObject& o = scene.CreateObject(name, parent);
        o.localPosition = {at.x, at.y, 0};
        o.size = size;
        return o;
    }
    // Raycasts are turned off so that a label lying over a button doesn't take the press meant for
    // it. The returned reference lets callers set alignment or bold afterwards.
    Text& Label(SceneObject* parent, Vec2 at, Vec2 size, const std::string& s, int fontSize,
                Color color = Color::Rgb255(30, 40, 34)) {
        Text& t = Make("Label", parent, at, size).AddComponent<Text>();
        t.text = s;
        t.fontSize = fontSize;
        t.color = color;
        t.raycastTarget = false;
        return t;
    }
    Image& Box(SceneObject* parent, Vec2 at, Vec2 size, Color color, SpriteRef sprite = {}) {
        Image& i = Make("Box", parent, at, size).AddComponent<Image>();
        i.color = color;
        i.sprite = std::move(sprite);
        return i;
    }
    // The shape is filled in white so that the image's colour can tint it, and one sprite can
    // serve boxes of several colours. The path keeps one pixel free on every side: 80 by 110 gives
    // a shape of 78 by 108.
    SpriteRef Rounded(int w, int h, double r) {
        return art.Make("rounded", w, h, [=](cairo_t* cr) {
            art::RoundedRect(cr, 1, 1, w - 2, h - 2, r);
            art::SetColor(cr, 1, 1, 1);
            cairo_fill(cr);
        });
    }

    int GetNumberOfCells(ListView&) override { return 12; }
    // Rows 0, 3, 6 and 9 are 56 high and the other eight 40, together 544. That is more than the
    // list's height of 286, which leaves something to scroll.
    float GetCellViewSize(ListView&, int i) override { return i % 3 == 0 ? 56 : 40; }
    // The cell may have shown another row before, so both colour and text are set on each call.
    // Child 0 is the label because the row template creates it as the row's only child.
    ListCellView* GetCellView(ListView& list, int i, int) override {
        ListCellView& cell = list.GetCellView(row);
        cell.object().GetComponent<Image>()->color =
            i % 2 == 0 ? Color::Rgb255(236, 230, 214) : Color::Rgb255(222, 214, 194);
        cell.object().child(0)->GetComponent<Text>()->text = "Row " + std::to_string(i + 1);
        return &cell;
    }

    void Build() {
        scene.CreateObject("Settings").AddComponent<PanelAnimationSettings>().panelSpeed = 4;
        canvas = &Make("Canvas", nullptr, {270, 480}, {540, 960});
        canvas->AddComponent<Canvas>();
        Box(canvas, {0, 0}, {540, 960}, Color::Rgb255(24, 92, 58));
        Label(canvas, {0, 430}, {500, 60}, "Tarnwick UI elements", 34, Color{1, 1, 1, 1}).bold =
            true;

        // Images: plain colour, a sprite with a tint, half alpha.
        SpriteRef card = Rounded(80, 110, 10);
        Box(canvas, {-190, 320}, {80, 110}, Color::Rgb255(250, 248, 240), card);
        Box(canvas, {-100, 320}, {80, 110}, Color::Rgb255(200, 60, 60), card);
        Box(canvas, {-10, 320}, {80, 110}, Color{0.3f, 0.5f, 1, 0.5f});
        Label(canvas, {-100, 250}, {280, 24}, "images: sprite, tint, alpha", 16, Color{1, 1, 1, 1});

        // Texts: alignment and wrapping inside their rectangles.
        SpriteRef panelArt = Rounded(200, 150, 14);
        Box(canvas, {150, 320}, {200, 150}, Color::Rgb255(250, 246, 230), panelArt);
        Label(canvas, {150, 375}, {180, 24}, "left", 18).hAlign = HAlign::Left;
        Label(canvas, {150, 350}, {180, 24}, "right", 18).hAlign = HAlign::Right;
        Label(canvas, {150, 295}, {180, 80},
              "A longer text wraps inside its rectangle \u2665\u2660\u2666\u2663", 16);

        // Buttons: normal, held, not interactable.
        SpriteRef buttonArt = Rounded(150, 56, 16);
        const char* names[] = {"Play", "Held", "Off"};
        for (int i = 0; i < 3; ++i) {
            // The centres fall at -170, 0 and 170, which leaves gaps of 20 between faces 150 wide.
            Image& face = Box(canvas, {-170.0f + 170 * i, 170}, {150, 56},
                              Color::Rgb255(246, 196, 60), buttonArt);
            Button& b = face.object().AddComponent<Button>();
            b.targetGraphic = &face;
            b.interactable = i != 2;
            Label(&face.object(), {0, 0}, {150, 56}, names[i], 22);
        }
        // The middle button sits at (0, 170) on the canvas, so in scene coordinates it is at (270,
        // 650). No release follows, so the button is still held when the picture is taken.
        input.Press({270, 480 + 170});  // hold the middle one down

        // Slider with fill and handle; toggles on and off.
        Image& track = Box(canvas, {-90, 80}, {300, 18}, Color::Rgb255(60, 70, 64));
        Slider& slider = track.object().AddComponent<Slider>();
        slider.fillRect =
            &Box(&track.object(), {0, 0}, {0, 18}, Color::Rgb255(250, 210, 60)).object();
        slider.handleRect =
            &Box(&track.object(), {0, 0}, {28, 28}, Color{1, 1, 1, 1}, Rounded(28, 28, 14))
                 .object();
        // The range and whole-number rule come before the value, so that 7 is set against a
        // maximum of 10.
        slider.maxValue = 10;
        slider.wholeNumbers = true;
        slider.SetValue(7);
        Label(canvas, {-90, 50}, {300, 24}, "slider at 7 of 10", 16, Color{1, 1, 1, 1});
        for (int i = 0; i < 2; ++i) {
            Image& boxImage = Box(canvas, {120.0f + 90 * i, 80}, {40, 40}, Color{1, 1, 1, 1});
            Toggle& t = boxImage.object().AddComponent<Toggle>();
            t.checkGraphic = &Box(&boxImage.object(), {0, 0}, {26, 26}, Color::Rgb255(30, 150, 80));
            t.SetIsOnWithoutNotify(i == 0);
            Label(canvas, {120.0f + 90 * i, 45}, {80, 24}, i == 0 ? "on" : "off", 16,
                  Color{1, 1, 1, 1});
        }

        // A recycling list, clipped to its viewport, scrolled part way.
        Box(canvas, {-130, -150}, {250, 300}, Color::Rgb255(120, 100, 60));
        // Smaller than the brown box behind it by 14 each way, which leaves a frame 7 wide around
        // the rows.
        SceneObject& listObject = Make("List", canvas, {-130, -150}, {236, 286});
        listObject.AddComponent<Image>().color.a = 0;
        ListView& list = listObject.AddComponent<ListView>();
        // Must be set before the reload below, which asks for cells made from it. The lambda keeps
        // a pointer to this struct, so the struct must stay where it is while the list can create
        // rows.
        row = {"row", [this](SceneObject& parent) -> ListCellView& {
                   SceneObject& o = scene.CreateObject("Row", &parent);
                   o.AddComponent<Image>();
                   Label(&o, {0, 0}, {220, 30}, "", 18).hAlign = HAlign::Left;
                   return o.AddComponent<ListCellView>();
               }};
        list.dataSource = this;
        list.ReloadData(0.3f);

        // A panel sliding in from the right (caught half way), a faded group, a spinner
        // and a canvas drawn over the others.
        SceneObject& panel = Make("Panel", canvas, {140, -110}, {200, 150});
        Box(&panel, {0, 0}, {200, 150}, Color::Rgb255(250, 246, 230), panelArt);
        Label(&panel, {0, 20}, {180, 60}, "panel moving in", 18);
        PanelAnimator& anim = panel.AddComponent<PanelAnimator>();
        anim.move.on = true;
        anim.move.edge = PanelAnimator::Edge::Right;
        anim.move.ease = Ease::Linear;
        SceneObject& faded = Make("Faded", canvas, {140, -260}, {200, 80});
        faded.AddComponent<GroupAlpha>().alpha = 0.45f;
        Box(&faded, {0, 0}, {200, 80}, Color{1, 1, 1, 1}, panelArt);
        Label(&faded, {0, 0}, {180, 60}, "group alpha 0.45", 18);

        SceneObject& spinner = Make("Spinner", canvas, {-130, -370}, {60, 60});
        LoadingEffect& effect = spinner.AddComponent<LoadingEffect>();
        effect.id = 1;
        effect.BuildDots(10, 24, 9, Color{1, 1, 1, 1});
        Label(canvas, {-40, -370}, {120, 30}, "loading", 18, Color{1, 1, 1, 1}).hAlign =
            HAlign::Left;

        // A root object, so its position is in scene coordinates: (400, 110) is (130, -370) as
        // seen from the main canvas.
        SceneObject& top = Make("Overlay", nullptr, {400, 110}, {200, 60});
        top.AddComponent<Canvas>().sortingOrder = 3;
        Box(&top, {0, 0}, {200, 60}, Color::Rgb255(40, 40, 60, 0.85f));
        Label(&top, {0, 0}, {190, 50}, "canvas order 3", 18, Color{1, 1, 1, 1});

        scene.Tick(kDt);
        // The 1 matches the id given to the spinner above; change both together.
        LoadingEffect::Start(scene, 1);
        anim.MoveIn();
        // Six frames make 0.1 s. This count and the panel speed set at the top together decide
        // where the panel is caught.
        for (int i = 0; i < 6; ++i) scene.Tick(kDt);  // four fifths of the way in
    }
};

TEST(DemoScene, DrawsEveryElement) {
    // Created before the demo and so destroyed after it.
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    Demo demo;
    demo.Build();
    auto* list = demo.scene.Find("List")->GetComponent<ListView>();
    // Fails if the list stayed at the top, since row 0 would then still be the first one shown.
    EXPECT_GT(list->firstShownIndex(), 0);
    std::filesystem::path out =
        std::filesystem::path(TARNWICK_BINARY).parent_path() / "ui_demo.png";
    LogCapture log;
    ASSERT_TRUE(WriteScreenshot(demo.scene, out.string()));
    EXPECT_TRUE(std::filesystem::exists(out));
}

}  // namespace
}  // namespace tw
