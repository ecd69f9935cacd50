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

}  // namespace tw
