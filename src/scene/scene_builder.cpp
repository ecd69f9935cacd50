#include "scene/scene_builder.h"

namespace tw {

void SceneBuilder::Build() {
    BuildHub();
    BuildTable();
    BuildBoard();
    BuildMainWindow();
}

// Completed with the main window.
void SceneBuilder::BuildMainWindow() {}

}  // namespace tw
