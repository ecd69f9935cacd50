#pragma once

#include "platform/core/component.h"

namespace tw {

// The social-network client. So far only what the main window asks of it: whether the
// player is logged in. Log-in, the graph queries and sharing come with the client's own
// work, which also connects this to the social SDK's logged-in state.
class FacebookS : public Component {
  public:
    static FacebookS* controls;

    // Stand-in for the social SDK's logged-in state; set by tests.
    bool sdk_logged_in = false;
    bool IsLoggedIn() const { return sdk_logged_in; }

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
