#pragma once

#include "platform/core/component.h"

namespace tw {

class Image;
class Text;

// The header and footer bar. So far only the two elements the help pages point the hint
// arrow at; the bar itself comes with the bar's own work.
class HeaderFooter : public Component {
  public:
    Image* iconPlay = nullptr;   // the play/replay icon; set in the scene
    Text* ratingText = nullptr;  // the rating of the chosen view; set in the scene

  protected:
    // Registers in the scene hub before the first frame.
    void Started() override;
    void Destroyed() override;
};

}  // namespace tw
