/*
 * Checks that a DrawList notices when the scene it was collected from has changed. A table of
 * small edits runs against one layout that holds a canvas, a group alpha, a clip area, an image, a
 * text and an inactive object. For each edit a list is collected, the edit is made, and Current
 * must turn false until Collect runs again. Nothing is rendered, so no SDL setup is needed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/draw_list.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/clip_area.h"
#include "platform/ui/group_alpha.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

// A canvas with a faded group under a clip area, an image, a text and a hidden object.
struct Layout {
    // Declared first because members are initialised in order and the references below are bound
    // to objects created through it.
    Scene scene;
    SceneObject& root = scene.CreateObject("canvas");
    Canvas& canvas = root.AddComponent<Canvas>();
    SceneObject& group = scene.CreateObject("group", &root);
    GroupAlpha& fade = group.AddComponent<GroupAlpha>();
    ClipArea& clip = group.AddComponent<ClipArea>();
    SceneObject& picture = scene.CreateObject("picture", &group);
    Image& image = picture.AddComponent<Image>();
    SceneObject& label = scene.CreateObject("label", &group);
    Text& text = label.AddComponent<Text>();
    SceneObject& hidden = scene.CreateObject("hidden", &root);
    // Four opaque white pixels. The image starts without a sprite, and only the sprite case
    // assigns this one.
    SpriteRef other = std::make_shared<Sprite>("other", 2, 2, std::vector<uint32_t>(4, ~0u));

    Layout() {
        group.size = {200, 200};
        picture.size = {20, 30};
        text.text = "Score";
        hidden.AddComponent<Image>();
        // Has an image but is switched off, so showing it later brings a new graphic into the
        // tree.
        hidden.SetActive(false);
    }
};

TEST(DrawListCurrent, AnythingTheListWasCollectedFromChangingMakesItStale) {
    struct Case {
        const char* what;
        std::function<void(Layout&)> change;
    };
    // Some edits alter no pixels, such as the input flags or adding an object without components,
    // and still have to make the list stale.
    const Case cases[] = {
        {"position", [](Layout& l) { l.picture.localPosition.x += 1; }},
        {"a parent's scale", [](Layout& l) { l.group.localScale.y = 0.5f; }},
        {"rotation", [](Layout& l) { l.label.localRotation = 10; }},
        {"size", [](Layout& l) { l.picture.size.x = 21; }},
        {"pivot",
         [](Layout& l) {
             l.label.pivot = {0, 0};
         }},
        {"colour", [](Layout& l) { l.image.color.a = 0.5f; }},
        {"state tint",
         [](Layout& l) {
             l.text.stateTint = Color{0.5f, 0.5f, 0.5f, 1};
         }},
        {"input", [](Layout& l) { l.image.raycastTarget = false; }},
        {"sprite", [](Layout& l) { l.image.sprite = l.other; }},
        {"sliced", [](Layout& l) { l.image.sliced = true; }},
        {"graphic switched off", [](Layout& l) { l.image.enabled = false; }},
        {"text", [](Layout& l) { l.text.text = "Scores"; }},
        {"font size", [](Layout& l) { l.text.fontSize = 30; }},
        {"alignment", [](Layout& l) { l.text.hAlign = HAlign::Left; }},
        {"sorting order", [](Layout& l) { l.canvas.sortingOrder = 3; }},
        {"canvas input", [](Layout& l) { l.canvas.inputEnabled = false; }},
        {"canvas switched off", [](Layout& l) { l.canvas.enabled = false; }},
        {"group alpha", [](Layout& l) { l.fade.alpha = 0.25f; }},
        {"clip switched off", [](Layout& l) { l.clip.enabled = false; }},
        {"an object shown", [](Layout& l) { l.hidden.SetActive(true); }},
        {"sibling order", [](Layout& l) { l.picture.BringToFront(); }},
        {"an object added", [](Layout& l) { l.scene.CreateObject("new", &l.group); }},
        {"a component added", [](Layout& l) { l.label.AddComponent<Image>(); }},
        {"an object destroyed", [](Layout& l) { l.label.Destroy(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh layout and list for each case, so one edit can't hide or cause the result of the
        // next.
        Layout layout;
        DrawList list;
        EXPECT_FALSE(list.Current(layout.scene));  // never collected
        list.Collect(layout.scene);
        EXPECT_TRUE(list.Current(layout.scene));
        // Writing the same values again changes nothing.
        const Vec3 at = layout.picture.localPosition;
        layout.picture.localPosition = at;
        // An equal string built separately: the same contents must not count as a change.
        layout.text.text = std::string("Score");
        EXPECT_TRUE(list.Current(layout.scene));
        c.change(layout);
        EXPECT_FALSE(list.Current(layout.scene));
        // Collecting again takes the edited scene as the new state, even after an object was added
        // or destroyed.
        list.Collect(layout.scene);
        EXPECT_TRUE(list.Current(layout.scene));
    }
}

}  // namespace
}  // namespace tw
