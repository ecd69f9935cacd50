#pragma once

#include <cstdint>

#include "platform/ads/advert_sdk.h"
#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {

// The advert control: initialises the advertising SDK once the connection is first
// verified, shows the video advert before a game when it is due, and the rewarded video
// on the player's request at most once per 300 s of wall time, granting suit changes
// when it was watched to the end. Its operations: ad_control.cpp (lifecycle, cool-down,
// initialisation), ad_control_show.cpp (the two adverts and their results).
class AdControl : public Component {
  public:
    static AdControl* control;
    static constexpr float kRewardedCooldown = 300;
    static constexpr const char* kRewardedPlacement = "rewardedVideo";

    AdvertSdk* sdk = nullptr;  // the advertising SDK; set in the scene
    std::string gameId;        // the game's identifier at the service; set in the scene

    // Seconds since the last counted rewarded video; 300 when made, so one may be shown
    // at once.
    float rewarded_ad_timer = kRewardedCooldown;

    bool has_been_init = false;        // the service was initialised already at set-up
    bool watched_rewarded_ad = false;  // a rewarded video was shown in this game
    bool new_game_clicked_ad = false;  // the video was asked for by the new-game button
    bool waiting_ad_finish = false;    // the engine waits for the video to end

    // Whether adverts are set up here: without it no video can ever play.
    bool AdvertsSetUp() const { return sdk != nullptr && sdk->IsSupported(); }

    // Called once by the social client when the connection is first verified.
    void AdInit();
    // The main window's advert button.
    void ShowRewardedVideo();
    // The video advert before a game: the engine's wait and the new-game button.
    void ShowVideoAdvert();
    // Adds the wall time the program spent paused, so the cool-down counts wall time.
    void AddPauseTime(float seconds);
    void HandleShowResult(AdvertResult result);
    void HandleAdvertResult(AdvertResult result);
    Routine WaitForAd();

  protected:
    void Created() override;
    void Update() override;
    double UpdateDueIn() const override { return kNotDue; }  // a timer that only adds up
    void Destroyed() override;
};

}  // namespace tw
