#pragma once

namespace tw {

class ArtBook;
class MainWindow;
class SceneObject;
struct WindowLayoutKit;

// The season ranking's content in sub-window 13 and the profile's in sub-window 8.
void BuildRankingWindow(const WindowLayoutKit& kit, SceneObject& subWindow, MainWindow& window,
                        const ArtBook& book);
void BuildProfileWindow(const WindowLayoutKit& kit, SceneObject& subWindow, MainWindow& window);

}  // namespace tw
