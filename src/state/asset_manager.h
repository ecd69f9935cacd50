#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/net/bundle.h"
#include "platform/net/bundle_cache.h"

namespace tw {

class GameControl;

// The game-data manager: loads the game-data bundle of the saved version at start-up,
// brings the record to the version the game server names, and takes the server-time
// reply (the server clock and the season facts).
//
// Versions: the built-in one (GameControl.version_game_data_build, the defaults of
// GameData), the saved one (GameControl.version_game_data, kept in the save file) and
// the server's. A bundle is downloaded when the server names a version other than the
// one loaded in this run; the bundles are kept by version in the cache folder, so a
// version already downloaded starts without a download.
class AssetManager : public Component {
  public:
    static AssetManager* control;
    static constexpr const char* kGameDataEntry = "game_data.json";

    GameControl* gameControl = nullptr;  // taken before the first frame
    bool downloading = false;            // a bundle download runs; at most one at a time
    BundleRef bundle;                    // the bundle loaded last, or none
    std::string bundle_url;              // the bundle's address on this platform; set in the scene
    std::unique_ptr<BundleCache> bundles;  // set in the scene; none: every download fails

    // The version whose parameters the record holds in this run: the built-in one until a
    // bundle was taken. "Already downloaded" is decided against it.
    uint32_t version_loaded = 0;
    // The versions whose bundle the host served but the game could not take (too large,
    // not a bundle, no readable game_data.json, a text refused): not fetched again in this
    // run. A download that failed, or a bundle of another version, is tried again.
    std::set<uint32_t> refused_versions;

    // The start-up load of the saved version, then the first server-time request.
    Routine LoadGameData();
    // Brings the record to the server's version, then saves the player state.
    Routine UpdateData(uint32_t version);
    // Downloads (or takes from the cache) and loads one bundle version.
    Routine UpdateGameData(uint32_t version);
    // Copies the downloaded parameters into GameControl.gameData, each within what the
    // game can use (a value outside keeps the field's value). Nothing changes when the text
    // names another version, or is refused: not one JSON object, or nested too deep.
    enum class GameDataText { Taken, OtherVersion, Refused };
    GameDataText InitGameData(std::string_view text, uint32_t version);
    // Handler of the server-time reply text, called by the game-server client.
    void HandleGetServerInfo(const std::string& text);
    // Starts LoadGameData once the player state is loaded.
    Routine WaitForGameControlInit();
    // Chooses bundle_url by platform; this build knows one platform.
    void SelectBundleUrl();

  protected:
    void Created() override;
    void Started() override;
    void Destroyed() override;

  private:
    // Deletes a refused cached copy; marks a refused download so it is not fetched again.
    void Refuse(uint32_t version, const BundleRequest& request);
};

}  // namespace tw
