#include "state/internet_retry.h"

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/loading_effect.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/main_references.h"
#include "windows/main_window.h"

namespace tw {
namespace {

void Show(Text* text, bool on) {
    if (text != nullptr) text->object().SetActive(on);
}

void Tint(Image* image, Color color) {
    if (image != nullptr) image->color = color;
}

const EndOfFrame kEndOfFrame{};
const WaitSeconds kHalfSecond{0.5f};

}  // namespace

void InternetRetry::Started() {
    if (Main_References::control != nullptr) Main_References::control->internetRetryScript = this;
}

void InternetRetry::EndChecking() {
    const bool running = window_is_active;
    window_is_active = false;
    seenOffline_ = false;  // the next opening tells its own story
    ++flashingRun_;        // the routine ends at its next step
    if (!running) return;
    LoadingEffect::Stop(scene(), kLoadingEffectId);
    if (Main_References::control != nullptr && Main_References::control->mainWindowScript) {
        Main_References::control->mainWindowScript->RestoreBannerTitleSize();
    }
}

void InternetRetry::SaveSuccess() {
    Log::Info("SaveSuccess");
}

void InternetRetry::UpdateWindowContents() {
    const bool online = FacebookS::controls != nullptr && FacebookS::controls->HasInternet();
    MainWindow* window =
        Main_References::control != nullptr ? Main_References::control->mainWindowScript : nullptr;
    if (online) {
        const Color green{0, 1, 0, 1};
        Tint(iconLink1, green);
        Tint(iconLink2, green);
        if (iconFace != nullptr) iconFace->sprite = faceYesInternet;
        Show(textNoInternet, false);
        // Only a connection that was seen lost is said to be back.
        Show(textYesInternet, seenOffline_ || textSaving == nullptr);
        Show(textSaving, !seenOffline_);
        if (buttonContinue != nullptr) buttonContinue->interactable = false;
        if (buttonOK != nullptr) buttonOK->interactable = true;
        linksRed_ = false;
    } else {
        if (buttonContinue != nullptr) buttonContinue->interactable = true;
        // Closing with OK while offline would leave the game waiting for the connection
        // with no window to go on from: offline the way out is to play on.
        if (buttonOK != nullptr) buttonOK->interactable = false;
        if (iconFace != nullptr) iconFace->sprite = faceNoInternet;
        Show(textNoInternet, true);
        Show(textYesInternet, false);
        Show(textSaving, false);
        seenOffline_ = true;
        // The broken links flash: red and white on successive refreshes.
        linksRed_ = !linksRed_;
        const Color links = linksRed_ ? colorRed : Color{1, 1, 1, 1};
        Tint(iconLink1, links);
        Tint(iconLink2, links);
    }
    if (window != nullptr) {
        window->UpdateInternetRetryWindow(!online        ? kBannerOffline
                                          : seenOffline_ ? kBannerRestored
                                                         : kBannerSaving);
    }
}

Routine InternetRetry::StartLinkFlashing() {
    const int32_t run = ++flashingRun_;
    const Main_References* refs = Main_References::control;
    window_is_active = true;
    LoadingEffect::Start(scene(), kLoadingEffectId);
    co_await (refs != nullptr ? refs->endOfFrame : kEndOfFrame);
    while (true) {
        if (run != flashingRun_) co_return;  // a newer run checks now and owns the effect
        const bool active = window_is_active;
        UpdateWindowContents();
        co_await (refs != nullptr ? refs->waitForSeconds05 : kHalfSecond);
        if (!active) break;
    }
    if (run != flashingRun_) co_return;
    LoadingEffect::Stop(scene(), kLoadingEffectId);
    // The window has closed: the next one gets its banner title at its own size.
    if (MainWindow* window = refs != nullptr ? refs->mainWindowScript : nullptr) {
        window->RestoreBannerTitleSize();
    }
    co_await NextFrame{};
}

}  // namespace tw
