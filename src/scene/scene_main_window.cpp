#include "scene/scene_builder.h"

namespace tw {

void SceneBuilder::BuildMainWindow() {}

}  // namespace tw
