#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/ads/advert_sdk.h"
#include "platform/core/component.h"

namespace tw {

class OverlayCard;

// The advertising service as this machine can have it: no network, no real adverts.
// Supported only with a game identifier; it then initialises itself at start (as the
// service's own start-up does) unless initializeAtStart is off. Every placement becomes
// ready kReadySeconds after initialising and stays ready between adverts. Show puts a plain
// card over the game that counts kVideoSeconds down with a Skip button and ends with
// Close; results come a frame later. Its clock is the unscaled frame time, so a game
// whose time scale is 0 behind the card does not hold it.
class LocalAdvertSdk : public Component, public AdvertSdk {
  public:
    static constexpr double kReadySeconds = 3;
    static constexpr double kVideoSeconds = 5;

    std::string gameId;             // empty: not supported; set in the scene
    bool initializeAtStart = true;  // the service starts itself with the program
    OverlayCard* card = nullptr;    // set in the scene

    bool IsSupported() const override { return !gameId.empty(); }
    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& id, bool testMode) override;
    bool TestMode() const override { return testMode_; }
    const std::string& GameId() const override { return gameId; }
    bool IsReady(const std::string& placement = "") const override;
    void Show(const std::string& placement, std::function<void(AdvertResult)> done) override;

    // Ends the advert that is showing as the player would; false when none shows.
    bool Answer(AdvertResult result);
    bool showing() const { return static_cast<bool>(done_); }

    int32_t shows = 0;  // adverts started

  protected:
    void Started() override;
    void Update() override;
    // An answer goes out in the next frame; the card counts down while it shows.
    double UpdateDueIn() const override { return deliver_ || done_ ? 0 : kNotDue; }

  private:
    void Deliver(AdvertResult result);
    void RefreshCard();

    double now_ = 0;  // seconds of unscaled frame time since start
    bool initialized_ = false;
    bool testMode_ = false;
    double readyAt_ = 0;
    double videoEndsAt_ = 0;
    std::string placement_;
    std::function<void(AdvertResult)> done_;
    std::function<void()> deliver_;
    int64_t deliverFrame_ = 0;
};

}  // namespace tw
