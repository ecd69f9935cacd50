#pragma once

#include "state/gui_panel.h"

namespace tw {

class SceneObject;
class Text;

// The loading panel shown while a request to the game server or the social network runs.
class MainLoading : public GUIPanel {
  public:
    SceneObject* loadingObject = nullptr;  // the spinner; set in the scene
    Text* loadingText = nullptr;           // its caption; set in the scene
    bool panel_shown = false;

  protected:
    void Started() override;
    void Update() override;
    double UpdateDueIn() const override;
};

}  // namespace tw
