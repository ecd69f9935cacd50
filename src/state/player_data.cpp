/*
 * Turns the save record into a stream object and back. Both directions walk the one member table
 * in VisitMembers and hand each field to an overload chosen by its C++ type: ToNrbf appends the
 * value that ToValue makes, and FromNrbf looks the member up by name through FromValue. A read
 * that fails at any member yields an error and no record, so a caller never gets one that is half
 * filled.
 */
#include "state/player_data.h"

#include <utility>

namespace tw {
namespace {

// The members of the record in stream order, each bound to its field. One table serves
// writing (a const record) and reading, so the two can never disagree.
template <class Record, class Visitor>
void VisitMembers(Record& d, Visitor&& visit) {
    // These strings are the names in the save file, so renaming one makes FromNrbf refuse files
    // written before. Their order matters only for writing, since reading goes by name.
    visit("trophies_diamond", d.trophies_diamond);
    visit("trophies_gold", d.trophies_gold);
    visit("trophies_silver", d.trophies_silver);
    visit("trophies_bronze", d.trophies_bronze);
    visit("saves", d.saves);
    visit("games_played", d.games_played);
    visit("games_played_current", d.games_played_current);
    visit("suit_change_count", d.suit_change_count);
    visit("trophyJson", d.trophyJson);
    visit("version_game_data", d.version_game_data);
    visit("has_logged_in_before", d.has_logged_in_before);
    visit("has_logged_friends_before", d.has_logged_friends_before);
    visit("global_score", d.global_score);
    visit("advert_counter", d.advert_counter);
    visit("version_build", d.version_build);
    visit("last_server_update", d.last_server_update);
    visit("trophies_diamond_other", d.trophies_diamond_other);
    visit("trophies_gold_other", d.trophies_gold_other);
    visit("trophies_silver_other", d.trophies_silver_other);
    visit("trophies_bronze_other", d.trophies_bronze_other);
    visit("games_played_other", d.games_played_other);
    visit("last_checked_rank", d.last_checked_rank);
    visit("last_asked_login", d.last_asked_login);
    visit("last_asked_friends", d.last_asked_friends);
    visit("last_shared_friends", d.last_shared_friends);
}

// The field's declared type picks the overload here and in FromValue, and so fixes the type in the
// stream. Changing a field from int32_t to uint32_t would make files that hold the old type
// unreadable.
NrbfValue ToValue(int32_t v) {
    return v;
}
NrbfValue ToValue(uint32_t v) {
    return v;
}
NrbfValue ToValue(bool v) {
    return v;
}
NrbfValue ToValue(const std::optional<std::string>& v) {
    return v;
}
NrbfValue ToValue(UtcDateTime v) {
    return NrbfDateTime{v.ticks(), DateTimeKind::Utc};
}

// Each returns false when the member is missing or of another type.
bool FromValue(const NrbfObject& o, std::string_view name, int32_t& out) {
    auto v = o.GetInt32(name);
    if (v) out = *v;
    return v.has_value();
}
bool FromValue(const NrbfObject& o, std::string_view name, uint32_t& out) {
    auto v = o.GetUInt32(name);
    if (v) out = *v;
    return v.has_value();
}
bool FromValue(const NrbfObject& o, std::string_view name, bool& out) {
    auto v = o.GetBoolean(name);
    if (v) out = *v;
    return v.has_value();
}
bool FromValue(const NrbfObject& o, std::string_view name, std::optional<std::string>& out) {
    auto v = o.GetString(name);
    if (v) out = std::move(*v);
    return v.has_value();
}
bool FromValue(const NrbfObject& o, std::string_view name, UtcDateTime& out) {
    auto v = o.GetDateTime(name);
    if (!v) return false;
    // Another writer may mark its dates local or unspecified; the game's dates are UTC.
    auto t = UtcDateTime::FromTicks(v->ticks);
    // Ticks that FromTicks does not accept leave the field as it was and count the member as bad.
    if (t) out = *t;
    return t.has_value();
}

}  // namespace

NrbfObject PlayerData::ToNrbf() const {
    NrbfObject o;
    o.libraryName = kLibraryName;
    o.className = kClassName;
    // One place for each visit in VisitMembers.
    o.members.reserve(25);
    VisitMembers(*this, [&](const char* name, const auto& field) { o.Add(name, ToValue(field)); });
    return o;
}

Result<PlayerData> PlayerData::FromNrbf(const NrbfObject& object) {
    if (object.className != kClassName) {
        return Result<PlayerData>::Fail("the stream holds class \"" + object.className +
                                        "\", not \"" + std::string(kClassName) + "\"");
    }
    PlayerData d;
    std::string bad;
    VisitMembers(d, [&](const char* name, auto& field) {
        // Goes on after a bad member, so the error names them all: with saves and global_score
        // missing it ends in "saves, global_score".
        if (!FromValue(object, name, field)) bad += (bad.empty() ? "" : ", ") + std::string(name);
    });
    if (!bad.empty()) {
        return Result<PlayerData>::Fail("members missing or of another type: " + bad);
    }
    return Result<PlayerData>::Ok(std::move(d));
}

}  // namespace tw
