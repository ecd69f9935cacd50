#pragma once

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace tw {

class CardScrollerController;
class HeaderFooter;
class MainWindow;

// The scene hub through which components reach each other and the shared pictures. Only
// the references the card game uses so far are here; the rest of the hub (windows,
// sprites, colours, shared waits) comes with the hub's own work.
class Main_References : public Component {
  public:
    static Main_References* control;

    SpriteRef cardBackSprite;  // set in the scene

    // Registered by the components themselves before their first frame.
    CardScrollerController* cardScrollerController = nullptr;
    MainWindow* mainWindowScript = nullptr;
    HeaderFooter* headerFooterScript = nullptr;

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
