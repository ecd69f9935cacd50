#pragma once

namespace tw {

// What the reachability checker knows of the internet connection. Only Verified means
// the game may talk to its servers.
enum class ReachabilityState {
    Offline,   // no probe address: the game plays offline
    Pending,   // a probe is on its way
    Error,     // the probe got no answer
    Mismatch,  // an answer, but not the expected one (a log-in portal)
    Verified,  // the expected answer came back
};

class Reachability {
  public:
    virtual ~Reachability() = default;
    virtual ReachabilityState State() const = 0;
    bool Verified() const { return State() == ReachabilityState::Verified; }
    // A request of a client ended without a response: the connection is checked again.
    virtual void Recheck() {}
};

}  // namespace tw
