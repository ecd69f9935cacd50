#include "state/asset_manager.h"

#include <nlohmann/json.hpp>

#include "platform/core/log.h"
#include "platform/core/singleton.h"
#include "platform/data/date_time.h"
#include "platform/data/json_record.h"
#include "platform/net/http_address.h"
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
    // Said once, at the start: each download would otherwise only fail on its own.
    if (!bundle_url.empty()) {
        if (std::string why = HttpAddressRefusal(bundle_url); !why.empty()) {
            Log::Error("The game-data bundle address is refused (" + why +
                       "): no game data is downloaded");
        }
    }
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
    } else if (refused_versions.contains(version)) {
        // What the host served for it cannot be taken; fetching it at every reply that
        // names it would only fetch the same again.
        Log::Info("Version : " + std::to_string(version) +
                  " was refused in this run; not downloaded again");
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

void AssetManager::Refuse(uint32_t version, const BundleRequest& request) {
    // A cached copy goes, so that it cannot stop the next start; the host may still serve
    // a good one. What the host itself served is not fetched again in this run.
    if (request.fromCache) {
        if (bundles == nullptr) return;
        bundles->Evict(version);
        Log::Warning("Cached bundle " + bundles->PathOf(version).filename().string() +
                     " is refused; deleted");
        return;
    }
    refused_versions.insert(version);
    Log::Warning("Game-data version " + std::to_string(version) +
                 " is refused; it is not downloaded again in this run");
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
        if (request->refused) Refuse(version, *request);
    } else {
        bundle.reset();  // the previous bundle and everything read from it go
        Log::Info("NoErrorAfterGameDataDownload:" + std::to_string(request->bytesReceived));
        bundle = request->bundle;
        if (bundle == nullptr) {
            Log::Warning(request->whyNoBundle);
            Log::Error("ERROR downloading bundle");
            if (request->refused) Refuse(version, *request);
        } else {
            Bundle::Entry entry = bundle->ReadText(kGameDataEntry);
            if (entry.status != Bundle::EntryStatus::Ok) {
                if (!entry.error.empty())
                    Log::Warning(std::string(kGameDataEntry) + " " + entry.error);
                Log::Error("NO BUNDLE OBJECT FOUND");
                Refuse(version, *request);
            } else {
                switch (InitGameData(entry.text, version)) {
                    case GameDataText::Taken:
                        if (gameControl != nullptr) gameControl->version_game_data = version;
                        version_loaded = version;
                        // Cached only now that its content was taken, so a wrong bundle is
                        // never served again as this version.
                        if (!request->fromCache && bundles != nullptr)
                            bundles->Keep(version, *bundle);
                        break;
                    case GameDataText::OtherVersion:
                        // A host that is still being updated may serve the right one later;
                        // a cached copy of another version goes.
                        if (request->fromCache) Refuse(version, *request);
                        break;
                    case GameDataText::Refused:
                        Refuse(version, *request);
                        break;
                }
            }
        }
    }
    downloading = false;
}

namespace {

// What the game can use of each downloaded number. Points and rewards are multiplied by
// counts (trophies, new friends) and added to counters, so they stay far below the int
// range; a run of moves never passes the 51 moves a deal of 52 cards allows; an interval
// of more than a day, or an advert after more than a thousand games, is no setting.
constexpr int32_t kMaxTrophyPoints = 100000;
constexpr int32_t kMaxSuitChanges = 1000;
constexpr int32_t kMaxComboCount = 51;
constexpr int32_t kMaxGamesPerAd = 1000;
constexpr int32_t kMaxMinutesUntilFetch = 24 * 60;

// Takes a downloaded value unless it would break the game; then the field keeps its
// value and the log says which one was refused.
void TakeWithin(int32_t& field, int32_t value, int32_t least, int32_t most, const char* name) {
    if (value < least || value > most) {
        Log::Warning(
            std::string("Game data: ") + name + " = " + std::to_string(value) + " is " +
            (value < least ? "below " + std::to_string(least) : "above " + std::to_string(most)) +
            "; kept " + std::to_string(field));
        return;
    }
    field = value;
}

}  // namespace

AssetManager::GameDataText AssetManager::InitGameData(std::string_view text, uint32_t version) {
    if (gameControl == nullptr) return GameDataText::Refused;
    if (JsonNestsDeeperThan(text, kMaxJsonDepth)) {
        Log::Warning(std::string(kGameDataEntry) + " is refused: it nests deeper than " +
                     std::to_string(kMaxJsonDepth) + " levels; the game data stays");
        return GameDataText::Refused;
    }
    std::string why;
    const nlohmann::json parsed = ParseOutsideJson(text, why);
    if (parsed.is_discarded() || !parsed.is_object()) {
        Log::Warning(std::string(kGameDataEntry) + " is not a JSON object; the game data stays");
        return GameDataText::Refused;
    }
    // A host that still serves an older bundle must not pass it off as the version asked
    // for: it would be cached and saved under that version.
    auto named = parsed.find("version_game_data");
    if (named != parsed.end() &&
        !(named->is_number_integer() && named->get<int64_t>() == static_cast<int64_t>(version))) {
        Log::Warning(std::string(kGameDataEntry) + " holds version " + JsonLogExcerpt(*named) +
                     ", not the version asked for " + std::to_string(version) +
                     "; the game data stays");
        return GameDataText::OtherVersion;
    }
    GameData read;
    json_detail::ReadFields(parsed, read);

    GameData& data = gameControl->gameData;
    data.version_game_data = version;
    TakeWithin(data.rating_diamond, read.rating_diamond, 0, kMaxTrophyPoints, "rating_diamond");
    TakeWithin(data.rating_gold, read.rating_gold, 0, kMaxTrophyPoints, "rating_gold");
    TakeWithin(data.rating_silver, read.rating_silver, 0, kMaxTrophyPoints, "rating_silver");
    TakeWithin(data.rating_bronze, read.rating_bronze, 0, kMaxTrophyPoints, "rating_bronze");
    TakeWithin(data.suit_change_friend_invite, read.suit_change_friend_invite, 0, kMaxSuitChanges,
               "suit_change_friend_invite");
    TakeWithin(data.suit_change_free, read.suit_change_free, 0, kMaxSuitChanges,
               "suit_change_free");
    TakeWithin(data.suit_change_1, read.suit_change_1, 0, kMaxSuitChanges, "suit_change_1");
    TakeWithin(data.suit_change_2, read.suit_change_2, 0, kMaxSuitChanges, "suit_change_2");
    TakeWithin(data.suit_change_3, read.suit_change_3, 0, kMaxSuitChanges, "suit_change_3");
    TakeWithin(data.combo_count, read.combo_count, 1, kMaxComboCount, "combo_count");
    TakeWithin(data.combo_count2, read.combo_count2, 1, kMaxComboCount, "combo_count2");
    TakeWithin(data.share_count, read.share_count, 0, kMaxSuitChanges, "share_count");
    TakeWithin(data.minutes_until_fetch_rank, read.minutes_until_fetch_rank, 1,
               kMaxMinutesUntilFetch, "minutes_until_fetch_rank");
    TakeWithin(data.minutes_until_fetch_friends, read.minutes_until_fetch_friends, 1,
               kMaxMinutesUntilFetch, "minutes_until_fetch_friends");
    TakeWithin(data.games_per_ad, read.games_per_ad, 1, kMaxGamesPerAd, "games_per_ad");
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
    return GameDataText::Taken;
}

void AssetManager::HandleGetServerInfo(const std::string& text) {
    GameControl* gc = gameControl != nullptr ? gameControl : GameControl::control;
    if (gc == nullptr) return;
    std::string why;
    const nlohmann::json parsed = ParseOutsideJson(text, why);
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
