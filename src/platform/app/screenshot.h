#pragma once

#include <string>

namespace tw {

class Scene;

// Draws the scene as it stands with SDL's software renderer (no display needed) and
// writes it as a PNG of the canvas size. False, with a log line, when it cannot.
bool WriteScreenshot(Scene& scene, const std::string& path);

}  // namespace tw
