/*
 * Runs the build steps in a fixed order; BuildBoard, for one, looks up the Main_References and
 * Engine components that must already be in the scene.
 */
#include "scene/scene_builder.h"

namespace tw {

void SceneBuilder::Build() {
    BuildHub();
    BuildTable();
    BuildBoard();
    BuildHeader();
    BuildSuitWindow();
    BuildMainWindow();
    BuildOnlineServices();
}

}  // namespace tw
