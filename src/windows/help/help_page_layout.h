#pragma once

#include <array>

#include "platform/render/sprite.h"

namespace tw {

class MainWindow;
class SceneObject;
struct WindowArt;
struct WindowLayoutKit;

// Builds the 56 help pages under sub-window 9 with their wording, run-time texts and
// illustrations, and the shared OK button and tip pair, wiring them to the window.
struct HelpPageLayout {
    static constexpr float kPageWidth = 440;
    static constexpr float kPageHeight = 500;

    static void Build(const WindowLayoutKit& kit, SceneObject& subWindow9, MainWindow& window,
                      const WindowArt& art, const std::array<SpriteRef, 52>& faces,
                      const SpriteRef& cardBack);
};

}  // namespace tw
