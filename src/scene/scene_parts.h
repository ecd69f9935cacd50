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

}  // namespace tw
