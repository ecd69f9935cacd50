#pragma once

#include <memory>
#include <string>

#include "platform/core/component.h"
#include "platform/net/reachability.h"

namespace tw {

class HttpClient;

// Verifies the internet connection by fetching a small probe address over the HTTP
// layer. The probe must answer with status 200 and the body kExpectedBody (surrounding
// white space aside): anything else that answers is a log-in portal or a wrong host
// (Mismatch), no answer is Error. Without an address or an HTTP client, or with an address
// that the HTTP client refuses (said once, at the start), the state stays Offline and
// nothing is sent.
//
// The first probe goes out when the checker starts, and a new one follows kRetrySeconds
// of real time after the last one ended (real time, so a game frozen behind a dialog
// keeps checking), verified or not: a connection that goes away is noticed within one
// interval. A probe leaves the state as it is until it answers. Recheck() probes at once
// (or lets the probe on its way decide); the clients call it when one of their requests
// got no response.
class ReachabilityChecker : public Component, public Reachability {
  public:
    static constexpr float kRetrySeconds = 5;
    static constexpr double kProbeTimeoutSeconds = 10;
    static constexpr const char* kExpectedBody = "tarnwick-online";

    HttpClient* http = nullptr;  // set in the scene
    std::string url;             // the probe address; empty: offline

    ReachabilityState State() const override { return state_; }
    // A check now; the state stands until a probe answers (the one on its way, if any).
    void Recheck() override;

  protected:
    void Started() override;
    void Update() override;
    // The next retry, while the connection is not verified and no probe is on its way.
    double UpdateDueIn() const override;
    void Destroyed() override;

  private:
    bool Unused() const;  // nothing to check: no client, no address or a refused one
    void Probe(bool keepState);
    void Settle(ReachabilityState state);

    ReachabilityState state_ = ReachabilityState::Offline;
    ReachabilityState lastSettled_ = ReachabilityState::Offline;
    bool refused_ = false;  // the address is one the HTTP client will not use
    bool probing_ = false;  // a probe is on its way
    float sinceProbe_ = 0;
    // Completions hold this weakly: one that arrives after the checker is gone does nothing.
    std::shared_ptr<ReachabilityChecker*> self_ = std::make_shared<ReachabilityChecker*>(this);
};

}  // namespace tw
