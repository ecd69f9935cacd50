#include "state/facebook_s.h"

#include "platform/core/singleton.h"

namespace tw {

FacebookS* FacebookS::controls = nullptr;

void FacebookS::Created() {
    ClaimSingleton(controls, this);
}

void FacebookS::Destroyed() {
    ReleaseSingleton(controls, this);
}

}  // namespace tw
