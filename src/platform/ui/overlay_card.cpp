/*
 * Builds and drives a card with a title, a message and up to two buttons that covers the game.
 * Make creates the object tree once and leaves it hidden; Show fills in the texts, binds both
 * buttons and reveals it, and Hide only switches the root off. The setters go through the pointers
 * that Make stored, so the card's child objects must live as long as it is used.
 */
#include "platform/ui/overlay_card.h"

#include <utility>

#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

SceneObject& Place(Scene& scene, const std::string& name, SceneObject* parent, Vec2 at, Vec2 size) {
    SceneObject& o = scene.CreateObject(name, parent);
    o.localPosition = {at.x, at.y, 0};
    o.size = size;
    return o;
}

Text& Label(Scene& scene, SceneObject* parent, Vec2 at, Vec2 size, int fontSize, bool bold,
            Color color) {
    Text& t = Place(scene, "Text", parent, at, size).AddComponent<Text>();
    t.fontSize = fontSize;
    t.bold = bold;
    t.color = color;
    // Text takes no pointer input, so a press on a button's caption reaches the button's face.
    t.raycastTarget = false;
    return t;
}

// Returns the button and hands its text back through caption, which must not be null. The face is
// both the clickable area and the graphic that the button tints.
Button& MakeButton(Scene& scene, SceneObject* parent, const std::string& name, Vec2 at,
                   Text** caption) {
    const Vec2 size{200, 64};
    Image& face = Place(scene, name, parent, at, size).AddComponent<Image>();
    face.color = Color{0.20f, 0.42f, 0.80f, 1};
    Button& b = face.object().AddComponent<Button>();
    b.targetGraphic = &face;
    *caption =
        &Label(scene, &face.object(), {0, 0}, {size.x - 12, size.y}, 20, true, Color{1, 1, 1, 1});
    return b;
}

}  // namespace

OverlayCard& OverlayCard::Make(Scene& scene, const std::string& name) {
    const float w = SdlRenderer::kCanvasWidth;
    const float h = SdlRenderer::kCanvasHeight;
    SceneObject& root = Place(scene, name, nullptr, {w / 2, h / 2}, {w, h});
    root.AddComponent<Canvas>().sortingOrder = kSortingOrder;
    OverlayCard& card = root.AddComponent<OverlayCard>();

    // The veil keeps every press off the game below.
    Image& veil = Place(scene, "Veil", &root, {0, 0}, {w, h}).AddComponent<Image>();
    veil.color = Color{0, 0, 0, 0.7f};
    Image& panel = Place(scene, "Panel", &root, {0, 0}, {480, 420}).AddComponent<Image>();
    panel.color = Color{0.96f, 0.96f, 0.98f, 1};
    // Presses on the panel fall through to the veil behind it, which still takes pointer input and
    // so stops them there.
    panel.raycastTarget = false;
    SceneObject* p = &panel.object();
    card.title = &Label(scene, p, {0, 160}, {440, 60}, 22, true, Color{0.3f, 0.3f, 0.35f, 1});
    card.message = &Label(scene, p, {0, 40}, {440, 160}, 26, false, Color{0.1f, 0.1f, 0.12f, 1});
    // Centres at -110 and 110 with a width of 200 leave a gap of 20 between the buttons.
    card.left = &MakeButton(scene, p, "Left", {-110, -140}, &card.leftCaption);
    card.right = &MakeButton(scene, p, "Right", {110, -140}, &card.rightCaption);
    root.SetActive(false);
    return card;
}

void OverlayCard::Bind(Button* button, Text* caption, const std::string& label,
                       std::function<void()> onClick) {
    // Dropping the old handlers first keeps an earlier use of the card from answering this click.
    // A handler may rebind its own button, because Button::OnClick runs a copy and checks the
    // list's size again.
    button->onClick.clear();
    // An empty function is not stored, since calling one would throw; the button then shows but
    // does nothing.
    if (onClick) button->onClick.push_back(std::move(onClick));
    caption->text = label;
    // An empty label hides the button, which is how a card gets one button or none.
    button->object().SetActive(!label.empty());
}

void OverlayCard::Show(const std::string& titleText, const std::string& messageText,
                       const std::string& leftLabel, std::function<void()> onLeft,
                       const std::string& rightLabel, std::function<void()> onRight) {
    title->text = titleText;
    message->text = messageText;
    SetLeft(leftLabel, std::move(onLeft));
    SetRight(rightLabel, std::move(onRight));
    // Shown only after the texts and handlers are in place. Calling Show on a visible card simply
    // replaces its content.
    object().SetActive(true);
}

void OverlayCard::Hide() {
    object().SetActive(false);
}

bool OverlayCard::shown() const {
    return object().activeSelf();
}

void OverlayCard::SetMessage(const std::string& messageText) {
    message->text = messageText;
}

// Changes this button alone; the other button, the texts and the card's visibility stay as they
// are.
void OverlayCard::SetLeft(const std::string& label, std::function<void()> onClick) {
    Bind(left, leftCaption, label, std::move(onClick));
}

void OverlayCard::SetRight(const std::string& label, std::function<void()> onClick) {
    Bind(right, rightCaption, label, std::move(onClick));
}

}  // namespace tw
