#pragma once

#include "platform/core/component.h"

namespace tw {

// The connection window's content. So far only the word the engine gives it after a
// result was saved by the game server; the window itself comes with its own work.
class InternetRetry : public Component {
  public:
    // Logs "SaveSuccess".
    void SaveSuccess();

  protected:
    // Registers in the scene hub before the first frame.
    void Started() override;
};

}  // namespace tw
