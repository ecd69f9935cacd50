#pragma once

namespace tw {

class ArtBook;
class Canvas;
class MainWindow;
class Scene;

// Parts of the program's scene that tests also build on their own.

// The main window's panel with its frame, banner, close button, sub-windows and help
// pages; `table` is the canvas it blocks while it is open (may be null).
MainWindow& MakeMainWindow(Scene& scene, const ArtBook& book, Canvas* table);

// Game data and the connection window.
class AssetManager;
class SceneObject;
struct SceneServices;
// The game-data manager's address and bundle cache, and the reachability checker when
// there is a probe address (scene_game_data.cpp).
void SetUpGameData(Scene& scene, const SceneServices& services, AssetManager& assets);
// The connection window's content in sub-window 11 (scene_connection_window.cpp).
void BuildConnectionWindow(Scene& scene, const ArtBook& book, SceneObject& sub, MainWindow& window);

}  // namespace tw
