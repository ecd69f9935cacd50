#include "state/internet_retry.h"

#include "platform/core/log.h"
#include "state/main_references.h"

namespace tw {

void InternetRetry::Started() {
    if (Main_References::control != nullptr) Main_References::control->internetRetryScript = this;
}

void InternetRetry::SaveSuccess() {
    Log::Info("SaveSuccess");
}

// Completed with the connection window.
Routine InternetRetry::StartLinkFlashing() {
    ++linkFlashingRuns;
    window_is_active = true;
    co_return;
}

}  // namespace tw
