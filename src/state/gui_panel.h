#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {

class Canvas;

// The base of the sliding windows (the loading panel, the main window, the suit window).
// Its object carries the panel's own canvas and the panel animators that move it in and
// out. While it is open, the canvases it lists are blocked, and open panels keep a stack
// in the hub whose order is their drawing order.
class GUIPanel : public Component {
  public:
    std::vector<Canvas*> m_CanvasesToDeactivated;  // set in the scene
    bool m_ReactivateCanvasesWhenFinished = true;
    bool panel_is_active = false;

    void Show();
    void Hide();
    void ReturnTo();
    Routine ResetSortingOrder();

    // The panel's own canvas (on its object), or null.
    Canvas* panelCanvas() const;

  protected:
    // Panel speed 4 (the window size is fixed by the window itself).
    void Created() override;
};

}  // namespace tw
