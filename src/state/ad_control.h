#pragma once

#include <cstdint>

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

    bool has_been_init = false;        // the advertising service was initialised at set-up
    bool watched_rewarded_ad = false;  // a rewarded video was shown in this game
    bool new_game_clicked_ad = false;  // the video was asked for by the new-game button
    bool waiting_ad_finish = false;    // the engine waits for the video to end

    // Shows the video advert before a game. Stand-in until the advertising service is
    // wired: no video is ever ready, so it logs "Advert Not Ready" and, when the engine
    // asked, ends the engine's wait at once. Counts its calls (videoAdverts).
    void ShowVideoAdvert();
    int32_t videoAdverts = 0;  // stand-in record
    // Shows the rewarded video. Stand-in until the advertising service is wired: counts
    // its calls (rewardedVideos).
    void ShowRewardedVideo() { ++rewardedVideos; }
    int32_t rewardedVideos = 0;  // stand-in record

    // Adds the wall time the program spent paused, so the cool-down counts wall time.
    void AddPauseTime(float seconds);

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
