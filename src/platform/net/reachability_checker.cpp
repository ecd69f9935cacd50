#include "platform/net/reachability_checker.h"

#include <algorithm>
#include <string_view>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/net/http_address.h"
#include "platform/net/http_client.h"

namespace tw {
namespace {

std::string_view Trimmed(std::string_view s) {
    const char* space = " \t\r\n";
    const size_t first = s.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(space) - first + 1);
}

const char* StateName(ReachabilityState s) {
    switch (s) {
        case ReachabilityState::Offline:
            return "offline";
        case ReachabilityState::Pending:
            return "pending";
        case ReachabilityState::Error:
            return "no answer";
        case ReachabilityState::Mismatch:
            return "unexpected answer";
        case ReachabilityState::Verified:
            return "verified";
    }
    return "?";
}

}  // namespace

void ReachabilityChecker::Started() {
    // An address the HTTP client will never use would only be "no answer" every few
    // seconds: it is said once, why, and nothing is sent.
    if (http != nullptr && !url.empty()) {
        if (std::string why = HttpAddressRefusal(url); !why.empty()) {
            Log::Error("Connection check: the address is refused (" + why +
                       "); the connection is not checked and the game plays offline");
            refused_ = true;
        }
    }
    Probe(false);
}

void ReachabilityChecker::Destroyed() {
    self_.reset();
}

bool ReachabilityChecker::Unused() const {
    return http == nullptr || url.empty() || refused_;
}

void ReachabilityChecker::Update() {
    if (probing_ || Unused()) return;
    sinceProbe_ += scene().time().unscaledDeltaTime;
    if (sinceProbe_ >= kRetrySeconds) Probe(true);
}

double ReachabilityChecker::UpdateDueIn() const {
    // A probe on its way ends through the client; the next one is due by the clock,
    // verified or not.
    if (probing_ || Unused()) return kNotDue;
    return std::max(0.0f, kRetrySeconds - sinceProbe_);
}

void ReachabilityChecker::Recheck() {
    if (Unused()) return;
    // The state stands until a probe answers: a server that failed is no proof that the
    // connection did, and the player should not see a loss that was not one.
    if (probing_) return;  // the probe on its way decides
    Probe(true);
}

void ReachabilityChecker::Probe(bool keepState) {
    sinceProbe_ = 0;
    if (Unused()) {
        state_ = ReachabilityState::Offline;
        return;
    }
    if (!keepState) state_ = ReachabilityState::Pending;
    probing_ = true;
    HttpRequest probe;
    probe.url = url;
    probe.timeoutSeconds = kProbeTimeoutSeconds;
    std::weak_ptr<ReachabilityChecker*> weak = self_;
    http->Send(std::move(probe), [weak](const HttpResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        if (!response.responded) {
            (*self)->Settle(ReachabilityState::Error);
        } else if (response.status == 200 && Trimmed(response.body) == kExpectedBody) {
            (*self)->Settle(ReachabilityState::Verified);
        } else {
            (*self)->Settle(ReachabilityState::Mismatch);
        }
    });
}

void ReachabilityChecker::Settle(ReachabilityState state) {
    probing_ = false;
    sinceProbe_ = 0;
    state_ = state;
    // One line per change of outcome, not one per probe while the connection stays down.
    if (state != lastSettled_) Log::Info(std::string("Connection check: ") + StateName(state));
    lastSettled_ = state;
}

}  // namespace tw
