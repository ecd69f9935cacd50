#include "state/asset_manager.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/singleton.h"
#include "platform/data/date_time.h"
#include "platform/data/json_record.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/server_ping_info.h"
#include "state/web_control.h"
#include "windows/header_footer.h"

namespace tw {

AssetManager* AssetManager::control = nullptr;

void AssetManager::Created() {
    ClaimSingleton(control, this);
}

void AssetManager::Destroyed() {
    ReleaseSingleton(control, this);
}

void AssetManager::Started() {
    gameControl = GameControl::control;
    if (gameControl != nullptr) {
        version_loaded = static_cast<uint32_t>(gameControl->version_game_data_build);
    }
    SelectBundleUrl();
    StartRoutine(WaitForGameControlInit());
}

void AssetManager::SelectBundleUrl() {
    // One desktop build: the scene gives the one address of this platform.
    Log::Info("Is Linux");
}

Routine AssetManager::WaitForGameControlInit() {
    co_await EndOfFrameWhile{
        [this] { return gameControl == nullptr || !gameControl->init_finished; }};
    StartRoutine(LoadGameData());
}

Routine AssetManager::LoadGameData() {
    GameControl& gc = *gameControl;
    Log::Info("VersionGameDataSaved: " + std::to_string(gc.version_game_data));
    if (static_cast<int64_t>(gc.version_game_data_build) <
        static_cast<int64_t>(gc.version_game_data)) {
        downloading = true;
        StartRoutine(UpdateGameData(gc.version_game_data));
        co_await EndOfFrameWhile{[this] { return downloading; }};
    }
    co_await EndOfFrameWhile{[&gc] { return !gc.internet_was_reached; }};
    if (WebControl::control != nullptr) WebControl::control->GetServerInfo();
}

Routine AssetManager::UpdateData(uint32_t version) {
    // A reply without the key reads as 0, which names no version at all.
    if (version == 0) {
        Log::Warning("No game-data version named: nothing is downloaded");
        co_return;
    }
    co_await EndOfFrameWhile{[this] { return downloading; }};
    // Against the version loaded in this run, not the saved one: a saved version whose
    // start-up load failed (offline, no cache) is still to be downloaded.
    if (version == version_loaded) {
        Log::Info("Version : " + std::to_string(version) + " already downloaded");
    } else {
        downloading = true;
        StartRoutine(UpdateGameData(version));
        Log::Info("Downloading New Version : " + std::to_string(version));
    }
    co_await EndOfFrameWhile{[this] { return downloading; }};
    if (gameControl != nullptr) {
        // The saved version is the one whose parameters the game holds: one that could
        // not be loaded is neither asked for at every start nor compared with every reply.
        gameControl->version_game_data = version_loaded;
        gameControl->Save(false);
    }
}

Routine AssetManager::UpdateGameData(uint32_t version) {
    Log::Info("UpdateGameData Called");
    std::shared_ptr<const BundleRequest> request;
    if (bundles != nullptr) {
        request = bundles->Request(bundle_url, version, kGameDataEntry);
    } else {
        auto offline = std::make_shared<BundleRequest>();
        offline->done = true;
        offline->networkError = true;
        offline->error = "no bundle cache in this scene";
        request = offline;
    }
    while (!request->done) co_await NextFrame{};

    if (request->networkError) {
        Log::Warning("Dumping Error GameData:" + std::to_string(request->bytesReceived));
        Log::Warning(request->error);
    } else {
        bundle.reset();  // the previous bundle and everything read from it go
        Log::Info("NoErrorAfterGameDataDownload:" + std::to_string(request->bytesReceived));
        bundle = request->bundle;
        if (bundle == nullptr) {
            Log::Warning(request->whyNoBundle);
            Log::Error("ERROR downloading bundle");
        } else {
            Bundle::Entry entry = bundle->ReadText(kGameDataEntry);
            if (entry.status != Bundle::EntryStatus::Ok) {
                if (!entry.error.empty())
                    Log::Warning(std::string(kGameDataEntry) + " " + entry.error);
                Log::Error("NO BUNDLE OBJECT FOUND");
            } else if (InitGameData(entry.text, version)) {
                if (gameControl != nullptr) gameControl->version_game_data = version;
                version_loaded = version;
                // Cached only now that its content was taken, so a wrong bundle is never
                // served again as this version.
                if (!request->fromCache && bundles != nullptr) bundles->Keep(version, *bundle);
            } else if (request->fromCache && bundles != nullptr) {
                bundles->Evict(version);
            }
        }
    }
    downloading = false;
}

namespace {

// Takes a downloaded value unless it would break the game; then the field keeps its
// value and the log says which one was refused.
void TakeAtLeast(int32_t& field, int32_t value, int32_t least, const char* name) {
    if (value < least) {
        Log::Warning(std::string("Game data: ") + name + " = " + std::to_string(value) +
                     " is below " + std::to_string(least) + "; kept " + std::to_string(field));
        return;
    }
    field = value;
}

}  // namespace

bool AssetManager::InitGameData(std::string_view text, uint32_t version) {
    if (gameControl == nullptr) return false;
    const nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning(std::string(kGameDataEntry) + " is not a JSON object; the game data stays");
        return false;
    }
    // A host that still serves an older bundle must not pass it off as the version asked
    // for: it would be cached and saved under that version.
    auto named = parsed.find("version_game_data");
    if (named != parsed.end() &&
        !(named->is_number_integer() && named->get<int64_t>() == static_cast<int64_t>(version))) {
        Log::Warning(std::string(kGameDataEntry) + " holds version " + named->dump() +
                     ", not the version asked for " + std::to_string(version) +
                     "; the game data stays");
        return false;
    }
    GameData read;
    json_detail::ReadFields(parsed, read);

    GameData& data = gameControl->gameData;
    data.version_game_data = version;
    TakeAtLeast(data.rating_diamond, read.rating_diamond, 0, "rating_diamond");
    TakeAtLeast(data.rating_gold, read.rating_gold, 0, "rating_gold");
    TakeAtLeast(data.rating_silver, read.rating_silver, 0, "rating_silver");
    TakeAtLeast(data.rating_bronze, read.rating_bronze, 0, "rating_bronze");
    TakeAtLeast(data.suit_change_friend_invite, read.suit_change_friend_invite, 0,
                "suit_change_friend_invite");
    TakeAtLeast(data.suit_change_free, read.suit_change_free, 0, "suit_change_free");
    TakeAtLeast(data.suit_change_1, read.suit_change_1, 0, "suit_change_1");
    TakeAtLeast(data.suit_change_2, read.suit_change_2, 0, "suit_change_2");
    TakeAtLeast(data.suit_change_3, read.suit_change_3, 0, "suit_change_3");
    TakeAtLeast(data.combo_count, read.combo_count, 1, "combo_count");
    data.combo_count2 = read.combo_count2;
    TakeAtLeast(data.share_count, read.share_count, 0, "share_count");
    TakeAtLeast(data.minutes_until_fetch_rank, read.minutes_until_fetch_rank, 1,
                "minutes_until_fetch_rank");
    TakeAtLeast(data.minutes_until_fetch_friends, read.minutes_until_fetch_friends, 1,
                "minutes_until_fetch_friends");
    TakeAtLeast(data.games_per_ad, read.games_per_ad, 1, "games_per_ad");
    // Links are data: they are only ever opened through the checked opener of the menu.
    data.share_url = read.share_url;
    data.contact_url = read.contact_url;
    data.email = read.email;
    data.share_url_friends = read.share_url_friends;
    data.share_domain = read.share_domain;
    data.share_divider = read.share_divider;
    data.share_extension = read.share_extension;
    // dateTime, dateSeasonEnd, got_time, rating_version, version_build and seasonal_active
    // come from the server-time reply, never from the bundle.

    Log::Info("GameDataInit V:" + std::to_string(data.version_game_data));
    HeaderFooter* header = Main_References::control != nullptr
                               ? Main_References::control->headerFooterScript
                               : nullptr;
    if (header != nullptr) header->UpdateHeaderInfo();
    gameControl->combo_count_for_suit_change = data.combo_count;
    if (header != nullptr) header->InitComboCountSlider();
    return true;
}

void AssetManager::HandleGetServerInfo(const std::string& text) {
    GameControl* gc = gameControl != nullptr ? gameControl : GameControl::control;
    if (gc == nullptr) return;
    const nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning("Server time reply is not a JSON object; ignored");
        return;
    }
    ServerPingInfo info;
    json_detail::ReadFields(parsed, info);
    const std::optional<UtcDateTime> now = ParseServerDateTime(info.dateTime);
    if (!now) {
        Log::Warning("Server time reply without a readable dateTime; ignored");
        return;
    }
    GameData& data = gc->gameData;
    data.dateTime = *now;
    data.seasonal_active = info.seasonal_active;
    data.rating_version = info.rating_version;
    if (std::optional<UtcDateTime> end = ParseServerDateTime(info.dateSeasonEnd)) {
        data.dateSeasonEnd = *end;
    } else {
        Log::Warning("Server time reply without a readable dateSeasonEnd; the season end stays");
    }
    data.version_build = info.version_build;
    gc->first_time_server_fetch = true;
    // A reply that names no version (0) would otherwise ask for a bundle of version 0.
    if (info.version_game_data == 0) {
        Log::Warning("Server time reply names no game-data version");
    } else {
        StartRoutine(UpdateData(info.version_game_data));
    }
    gc->server_timer = 0;
}

}  // namespace tw
