#pragma once

#include <functional>
#include <string>

namespace tw {

enum class AdvertResult { Failed, Skipped, Finished };

// The advertising SDK the game talks to. A placement is named; the empty name is the
// service's default placement. Results arrive on the main thread in a later frame.
class AdvertSdk {
  public:
    virtual ~AdvertSdk() = default;

    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual bool TestMode() const = 0;
    virtual const std::string& GameId() const = 0;
    virtual bool IsReady(const std::string& placement = "") const = 0;
    virtual void Show(const std::string& placement, std::function<void(AdvertResult)> done) = 0;
};

}  // namespace tw
