#include "state/internet_retry.h"

#include "state/main_references.h"

namespace tw {

void InternetRetry::Started() {
    if (Main_References::control) Main_References::control->internetRetryScript = this;
}

Routine InternetRetry::StartLinkFlashing() {
    ++linkFlashingRuns;
    window_is_active = true;
    co_return;
}

}  // namespace tw
