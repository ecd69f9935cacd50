#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace tw {

// The game-data manager. So far only what the game-server client hands it; the bundle
// download and the version rules come with the game-data work. Until then the two
// operations record their calls.
class AssetManager : public Component {
  public:
    static AssetManager* control;

    // Handler of the server-time reply text. Completed with the game-data manager.
    void HandleGetServerInfo(const std::string& text);
    // Brings the game data to a server version. Completed with the game-data manager.
    Routine UpdateData(uint32_t version);

    std::vector<std::string> serverInfoReplies;  // stand-in records
    std::vector<uint32_t> dataUpdates;

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
