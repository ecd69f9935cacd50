#include <memory>

#include "platform/app/config.h"
#include "platform/core/scene.h"
#include "platform/net/bundle_cache.h"
#include "platform/net/reachability_checker.h"
#include "scene/scene_builder.h"
#include "scene/scene_parts.h"
#include "state/asset_manager.h"
#include "state/facebook_s.h"

namespace tw {

void SetUpGameData(Scene& scene, const SceneServices& services, AssetManager& assets) {
    static const std::string none;
    const std::string& bundleUrl = services.config ? services.config->Get("bundle_url") : none;
    const std::string& probeUrl = services.config ? services.config->Get("reachability_url") : none;
    assets.bundle_url = bundleUrl;
    assets.bundles = std::make_unique<BundleCache>(services.http, services.cacheFolder);

    // Without a probe address (or an HTTP client) there is nothing to check: the social
    // client keeps its own offline answer, which the scenes of tests may set.
    if (probeUrl.empty() || services.http == nullptr) return;
    ReachabilityChecker& checker =
        scene.CreateObject("Reachability").AddComponent<ReachabilityChecker>();
    checker.http = services.http;
    checker.url = probeUrl;
    if (FacebookS::controls != nullptr) FacebookS::controls->reachability = &checker;
}

}  // namespace tw
