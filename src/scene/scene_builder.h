#pragma once

#include <filesystem>

#include "platform/art/art_book.h"

namespace tw {

class Scene;
class SceneObject;

// Builds the program's scene: every object, its placement, its art and its wiring.
class SceneBuilder {
  public:
    SceneBuilder(Scene& scene, const ArtBook& art) : scene_(scene), art_(art) {}

    void Build();

    // The folder of the player's save file.
    std::filesystem::path dataFolder;

    SceneObject* canvas() const { return canvas_; }

  private:
    Scene& scene_;
    const ArtBook& art_;
    SceneObject* canvas_ = nullptr;
};

}  // namespace tw
