#pragma once

namespace tw {

class MainWindow;
class SceneObject;
class UrlOpener;
struct WindowArt;
struct WindowLayoutKit;

// The main window's menu (sub-window 7), tips menu (12) and settings page (1), laid out
// in their sub-window objects and bound to the window's handlers.
void BuildMenuPage(const WindowLayoutKit& kit, SceneObject& page, MainWindow& window,
                   const WindowArt& art);
void BuildTipsPage(const WindowLayoutKit& kit, SceneObject& page, MainWindow& window,
                   const WindowArt& art);
void BuildSettingsPage(const WindowLayoutKit& kit, SceneObject& page, MainWindow& window,
                       const WindowArt& art);

// Gives the window the program's address opener, or, without one, an opener of its own
// that only records the addresses.
void UseUrlOpener(MainWindow& window, UrlOpener* opener);

}  // namespace tw
