#include "scene/scene_builder.h"

#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scene/table_art.h"
#include "state/game_control.h"

namespace tw {

void SceneBuilder::Build() {
    const float w = SdlRenderer::kCanvasWidth;
    const float h = SdlRenderer::kCanvasHeight;
    TableArt table = TableArt::Make(art_);

    // The player state: defaults, then the save file, before the first frame.
    scene_.CreateObject("GameControl").AddComponent<GameControl>().dataFolder = dataFolder;

    // The main canvas covers the window; world (0, 0) is its bottom-left corner.
    canvas_ = &scene_.CreateObject("Canvas");
    canvas_->localPosition = {w / 2, h / 2, 0};
    canvas_->size = {w, h};
    canvas_->AddComponent<Canvas>();

    SceneObject& background = scene_.CreateObject("TableBackground", canvas_);
    background.size = {w, h};
    background.AddComponent<Image>().sprite = table.tableBackground;

    SceneObject& panel = scene_.CreateObject("TitlePanel", canvas_);
    panel.size = {420, 260};
    panel.AddComponent<Image>().sprite = table.roundedPanel;

    SceneObject& title = scene_.CreateObject("Title", &panel);
    title.size = {380, 90};
    title.localPosition = {0, 40, 0};
    Text& titleText = title.AddComponent<Text>();
    titleText.text = "Tarnwick";
    titleText.fontSize = 58;
    titleText.bold = true;
    titleText.color = Color::Rgb255(28, 84, 52);

    SceneObject& suits = scene_.CreateObject("Suits", &panel);
    suits.size = {380, 60};
    suits.localPosition = {0, -50, 0};
    Text& suitText = suits.AddComponent<Text>();
    suitText.text = "\u2665  \u2660  \u2666  \u2663";
    suitText.fontSize = 40;
    suitText.color = Color::Rgb255(120, 30, 36);
}

}  // namespace tw
