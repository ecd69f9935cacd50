/*
 * Plays a pretend advert on an overlay card and reports its outcome through a callback. Show
 * stores the callback in done_, which marks an advert as showing, and Update then redraws the
 * countdown. A button or Answer leads to Deliver, which hides the card and parks the result in
 * deliver_ until a later frame's Update sends it.
 */
#include "platform/ads/local_advert_sdk.h"

#include <cmath>
#include <utility>

#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/overlay_card.h"

namespace tw {

void LocalAdvertSdk::Started() {
    if (initializeAtStart && IsSupported()) Initialize(gameId, true);
}

void LocalAdvertSdk::Initialize(const std::string& id, bool testMode) {
    if (id.empty()) return;
    gameId = id;
    testMode_ = testMode;
    // A repeated call may change the identifier and test mode but does not restart the wait for
    // readiness.
    if (initialized_) return;
    initialized_ = true;
    readyAt_ = now_ + kReadySeconds;
}

bool LocalAdvertSdk::IsReady(const std::string& /*placement*/) const {
    return initialized_ && !done_ && now_ >= readyAt_;
}

void LocalAdvertSdk::Show(const std::string& placement, std::function<void(AdvertResult)> done) {
    // A refusal is parked like a real result, so the caller's callback does not run inside Show.
    if (!IsReady(placement)) {
        deliver_ = [done] { done(AdvertResult::Failed); };
        deliverFrame_ = scene().time().frameCount;
        return;
    }
    ++shows;
    placement_ = placement;
    done_ = std::move(done);
    videoEndsAt_ = now_ + kVideoSeconds;
    RefreshCard();
}

bool LocalAdvertSdk::Answer(AdvertResult result) {
    if (!done_) return false;
    Deliver(result);
    return true;
}

void LocalAdvertSdk::Deliver(AdvertResult result) {
    auto done = std::exchange(done_, nullptr);
    if (card != nullptr) card->Hide();
    deliver_ = [done, result] { done(result); };
    deliverFrame_ = scene().time().frameCount;
}

// The card: the countdown with Skip while the video runs, then Close.
void LocalAdvertSdk::RefreshCard() {
    if (card == nullptr) return;
    const std::string title =
        std::string("Advert (local stand-in") + (testMode_ ? ", test mode)" : ")");
    const std::string kind = placement_.empty() ? "Video advert" : "Rewarded video";
    const double left = videoEndsAt_ - now_;
    if (left > 0) {
        // Rounded up, so 4.2 s left reads "5 s" and the countdown does not show 0.
        const std::string message =
            kind + "\n" + std::to_string(static_cast<int>(std::ceil(left))) + " s";
        if (!card->shown()) {
            card->Show(title, message, "Skip", [this] { Answer(AdvertResult::Skipped); }, "", {});
        } else {
            card->SetMessage(message);
        }
    } else if (card->right->object().activeSelf() == false) {
        card->SetMessage(kind + "\nwatched to the end");
        card->SetLeft("", {});
        card->SetRight("Close", [this] { Answer(AdvertResult::Finished); });
    }
}

void LocalAdvertSdk::Update() {
    now_ += scene().time().unscaledDeltaTime;
    if (deliver_ && scene().time().frameCount > deliverFrame_) {
        // Emptied before the call, so a result that the callback itself causes to be parked is not
        // wiped afterwards.
        auto call = std::exchange(deliver_, nullptr);
        call();
    }
    if (done_) RefreshCard();
}

}  // namespace tw
