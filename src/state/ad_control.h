#pragma once

#include "platform/core/component.h"

namespace tw {

// The advert control. So far only the rewarded-video cool-down that the player state
// advances across a pause; the adverts themselves come with the advert work.
class AdControl : public Component {
  public:
    static AdControl* control;

    // Seconds since the last counted rewarded video; 300 when made, so one may be shown
    // at once.
    float rewarded_ad_timer = 300;

    // Adds the wall time the program spent paused, so the cool-down counts wall time.
    void AddPauseTime(float seconds);

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
