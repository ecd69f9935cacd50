/*
 * Builds the root canvas object of the table and the picture that fills it. The object is kept in
 * canvas_, where BuildSuitWindow looks it up to list the table among the canvases its window
 * deactivates, so this has to run first.
 */
#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "scene/scene_builder.h"
#include "scene/table_art.h"

namespace tw {

void SceneBuilder::BuildTable() {
    const float w = SdlRenderer::kCanvasWidth;
    const float h = SdlRenderer::kCanvasHeight;
    TableArt table = TableArt::Make(art_);

    // The table canvas covers the window; world (0, 0) is its bottom-left corner.
    canvas_ = &scene_.CreateObject("Canvas");
    canvas_->localPosition = {w / 2, h / 2, 0};
    canvas_->size = {w, h};
    canvas_->AddComponent<Canvas>();

    SceneObject& background = scene_.CreateObject("TableBackground", canvas_);
    background.size = {w, h};
    background.AddComponent<Image>().sprite = table.tableBackground;
}

}  // namespace tw
