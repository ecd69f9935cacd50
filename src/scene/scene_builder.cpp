#include "scene/scene_builder.h"

namespace tw {

void SceneBuilder::Build() {
    BuildHub();
    BuildTable();
    BuildBoard();
    BuildMainWindow();
}

// Completed with the board view: until then the table shows its title panel.
void SceneBuilder::BuildBoard() {}

}  // namespace tw
