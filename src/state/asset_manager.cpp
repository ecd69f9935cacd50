#include "state/asset_manager.h"

#include "platform/core/singleton.h"

namespace tw {

AssetManager* AssetManager::control = nullptr;

void AssetManager::Created() {
    ClaimSingleton(control, this);
}

void AssetManager::Destroyed() {
    ReleaseSingleton(control, this);
}

void AssetManager::HandleGetServerInfo(const std::string& text) {
    serverInfoReplies.push_back(text);
}

Routine AssetManager::UpdateData(uint32_t version) {
    dataUpdates.push_back(version);
    co_return;
}

}  // namespace tw
