#pragma once

#include <filesystem>

#include "platform/art/art_book.h"

namespace tw {

class AudioDevice;
class Canvas;
class ClipMaking;
class Config;
class HttpClient;
class PointerInput;
class Scene;
class SceneObject;
class UrlOpener;

// What the program hands the scene: the services that live outside it.
struct SceneServices {
    AudioDevice* audio = nullptr;
    PointerInput* pointer = nullptr;
    std::filesystem::path dataFolder;
    HttpClient* http = nullptr;           // none: the game plays offline
    const Config* config = nullptr;       // the online settings; none: every address empty
    UrlOpener* urlOpener = nullptr;       // none: outside addresses are only recorded
    std::filesystem::path cacheFolder{};  // downloads (game-data bundles); empty: none kept
    ClipMaking* clips = nullptr;          // the sound clips in the making; none: made here
    bool developer = false;               // the developer controls are shown
};

// Builds the program's scene: every object, its placement, its art and its wiring. Each
// part of the scene has a file of its own (scene_hub.cpp, scene_table.cpp, ...); Build
// runs them in order, so later parts may use what earlier ones made.
class SceneBuilder {
  public:
    SceneBuilder(Scene& scene, const ArtBook& art, SceneServices services)
        : scene_(scene), art_(art), services_(services) {}

    void Build();

    SceneObject* canvas() const { return canvas_; }

  private:
    // The singletons and services every component reaches: the hub and its pictures, the
    // player state, the sound controller, the panel animation settings, the engine.
    void BuildHub();
    // The table canvas and its background.
    void BuildTable();
    // The board: rows of slots, the deck, the card animations, the hint arrow.
    void BuildBoard();
    // The header and footer bar, the bar's pointer arrow and the trophy of a finished game.
    void BuildHeader();
    // The suit-change window over the board.
    void BuildSuitWindow();
    // The main window with its sub-windows and help pages.
    void BuildMainWindow();
    // The social network's and the advertising service's SDKs (local stand-ins) with
    // their screens, handed to the social and advert clients.
    void BuildOnlineServices();

    Scene& scene_;
    const ArtBook& art_;
    SceneServices services_;
    SceneObject* canvas_ = nullptr;  // the table canvas
};

}  // namespace tw
