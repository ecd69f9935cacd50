#pragma once

namespace tw {

class Scene;

// Draws the scene. The window and the screenshot each have one; a headless scene has
// none and skips its draw step.
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual void Render(Scene& scene) = 0;
};

}  // namespace tw
