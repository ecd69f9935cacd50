#include "scene/scene_builder.h"

#include "platform/core/scene.h"
#include "windows/main_window.h"

namespace tw {

void SceneBuilder::Build() {
    BuildHub();
    BuildTable();
    BuildBoard();
    BuildMainWindow();
}

// Completed with the main window; until then only the stand-in the engine's move scan
// hands its popups to.
void SceneBuilder::BuildMainWindow() {
    scene_.CreateObject("MainWindow").AddComponent<MainWindow>();
}

}  // namespace tw
