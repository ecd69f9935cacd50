#include <string>
#include <string_view>

#include "platform/core/log.h"
#include "platform/data/json_record.h"
#include "platform/data/nrbf_reader.h"
#include "platform/data/nrbf_writer.h"
#include "platform/data/safe_file.h"
#include "state/game_control.h"

namespace tw {

namespace {
// Far above any real record (the trophy list is the only part that grows).
constexpr std::size_t kMaxSaveFileBytes = 32u << 20;

// An empty list is the empty text, never "[]".
std::string TrophyListText(const TrophyList& list) {
    return list.empty() ? std::string() : WriteJsonArray(list);
}
}  // namespace

void GameControl::BuildTrophyJson() {
    trophyJson = TrophyListText(trophyList);
}

PlayerData GameControl::BuildSaveRecord() const {
    PlayerData d;
    d.trophies_diamond = trophies_diamond;
    d.trophies_gold = trophies_gold;
    d.trophies_silver = trophies_silver;
    d.trophies_bronze = trophies_bronze;
    d.saves = saves;
    d.games_played = games_played;
    d.games_played_current = games_played_current;
    d.suit_change_count = suit_change_count;
    // The file carries the list as it is now; last_server_update is never stored.
    d.trophyJson = TrophyListText(trophyList);
    d.version_game_data = version_game_data;
    d.has_logged_in_before = has_logged_in_before;
    d.has_logged_friends_before = has_logged_friends_before;
    d.global_score = global_score;
    d.advert_counter = advert_counter;
    d.version_build = version_build;
    d.trophies_diamond_other = trophies_diamond_other;
    d.trophies_gold_other = trophies_gold_other;
    d.trophies_silver_other = trophies_silver_other;
    d.trophies_bronze_other = trophies_bronze_other;
    d.games_played_other = games_played_other;
    d.last_checked_rank = last_checked_rank;
    d.last_asked_login = last_asked_login;
    d.last_asked_friends = last_asked_friends;
    d.last_shared_friends = last_shared_friends;
    return d;
}

void GameControl::Save(bool upload) {
    // The stored count includes this save. It wraps at the top of the int range, as the
    // other counters' arithmetic does.
    saves = static_cast<int32_t>(static_cast<uint32_t>(saves) + 1u);
    if (keepSaveFile_) {
        Log::Warning("The player state was not saved: " + SaveFilePath().string() +
                     " could not be read and is not written over in this run");
    } else if (!dataFolder.empty()) {
        auto stream = WriteNrbf(BuildSaveRecord().ToNrbf());
        if (!stream) {
            Log::Error("Could not save the player state: " + stream.error);
        } else {
            // Through a temporary file and a rename: a crash mid-write keeps the old file.
            std::string_view bytes(reinterpret_cast<const char*>(stream->data()), stream->size());
            if (!WriteFileAtomically(SaveFilePath(), bytes)) {
                Log::Error("The player state was not saved; it is kept until the next save");
            }
        }
    }
    if (upload && !fb_token.empty()) invoke_save_user = true;
}

void GameControl::Load() {
    if (dataFolder.empty()) {
        Log::Warning("No data folder: the player state is kept in memory only");
        return;
    }
    const std::filesystem::path path = SaveFilePath();
    FileReadResult file = ReadWholeFile(path, kMaxSaveFileBytes);
    if (file.status == FileReadResult::Status::Missing) {
        // The first start leaves a file holding the defaults.
        Save(false);
        return;
    }

    if (file.status == FileReadResult::Status::Unopenable) {
        // Perhaps the player's record behind a permission: left as it is for whoever can
        // mend it, and never replaced by this run's defaults.
        keepSaveFile_ = true;
        Log::Warning("The save file " + path.string() + " cannot be opened (" + file.error +
                     "); it is left in place and nothing is saved in this run; starting with "
                     "the defaults");
        return;
    }

    std::string why;
    PlayerData d;
    if (file.status == FileReadResult::Status::Error) {
        why = file.error;
    } else {
        auto object = ReadNrbf(
            std::span(reinterpret_cast<const uint8_t*>(file.bytes.data()), file.bytes.size()));
        if (!object) {
            why = object.error;
        } else if (auto record = PlayerData::FromNrbf(*object); !record) {
            why = record.error;
        } else {
            d = std::move(*record);
        }
    }
    if (!why.empty()) {
        // The defaults stay and are written at the next save; the old file is kept for
        // whoever wants to look at it, never overwritten.
        auto kept = MoveFileAside(path, "unreadable");
        if (!kept) keepSaveFile_ = true;
        Log::Warning("The save file " + path.string() + " could not be read (" + why + "); " +
                     (kept ? "kept as " + kept->string()
                           : std::string("it could not be moved aside, so it is left in place "
                                         "and nothing is saved in this run")) +
                     "; starting with the defaults");
        return;
    }

    // The trophy list and the last-update text come from the game server, never from the
    // file.
    trophies_diamond = d.trophies_diamond;
    trophies_gold = d.trophies_gold;
    trophies_silver = d.trophies_silver;
    trophies_bronze = d.trophies_bronze;
    saves = d.saves;
    games_played = d.games_played;
    games_played_current = d.games_played_current;
    suit_change_count = d.suit_change_count;
    version_game_data = d.version_game_data;
    has_logged_in_before = d.has_logged_in_before;
    has_logged_friends_before = d.has_logged_friends_before;
    global_score = d.global_score;
    advert_counter = d.advert_counter;
    version_build = d.version_build;
    trophies_diamond_other = d.trophies_diamond_other;
    trophies_gold_other = d.trophies_gold_other;
    trophies_silver_other = d.trophies_silver_other;
    trophies_bronze_other = d.trophies_bronze_other;
    games_played_other = d.games_played_other;
    last_checked_rank = d.last_checked_rank;
    last_asked_login = d.last_asked_login;
    last_asked_friends = d.last_asked_friends;
    last_shared_friends = d.last_shared_friends;
    Log::Info("Loaded");
}

}  // namespace tw
