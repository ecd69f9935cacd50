#pragma once

namespace tw {

class MainWindow;
class SceneObject;
struct WindowLayoutKit;

// The friends board in sub-window 3, the page for more suit changes in sub-window 10 and
// the reward popups in sub-windows 4 (diamond trophy), 5 (minor trophy) and 6 (combo).
void BuildFriendsWindow(const WindowLayoutKit& kit, SceneObject& subWindow, MainWindow& window);
void BuildShopWindow(const WindowLayoutKit& kit, SceneObject& subWindow, MainWindow& window);
void BuildRewardPopups(const WindowLayoutKit& kit, MainWindow& window);

}  // namespace tw
