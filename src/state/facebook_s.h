#pragma once

#include <cstdint>

#include "platform/core/component.h"
#include "platform/render/sprite.h"

namespace tw {

// The social-network client. So far only what the player state uses: the two profile
// pictures and the new-friends check. Log-in, the graph queries and sharing come with the
// client's own work; until then the check only counts its calls.
class FacebookS : public Component {
  public:
    static FacebookS* controls;

    SpriteRef profile_pic;          // the player's own picture; none until fetched
    SpriteRef profile_pic_missing;  // shown for anyone without a picture; set in the scene

    // Called every 300 s of wall time by the player state.
    void CheckForNewFriends();
    int32_t newFriendChecks = 0;  // stand-in record

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
