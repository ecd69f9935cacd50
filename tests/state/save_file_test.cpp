#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <vector>

#include "../platform/data/file_permissions.h"
#include "platform/data/nrbf_reader.h"
#include "platform/data/nrbf_writer.h"
#include "platform/data/safe_file.h"
#include "player_state_scene.h"

namespace tw {
namespace {

using testing::PermissionsApply;
using testing::ReadText;
using testing::WriteText;
using Bytes = std::vector<uint8_t>;

// Little helpers for the record layouts of the stream; the values passed are written by
// hand in the tests.
struct StreamBytes {
    Bytes b;
    void Byte(uint8_t v) { b.push_back(v); }
    void Le(uint64_t v, int n) {
        for (int i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { Le(static_cast<uint32_t>(v), 4); }
    void U32(uint32_t v) { Le(v, 4); }
    void Bool(bool v) { Byte(v ? 1 : 0); }
    void Date(uint64_t ticksWithKind) { Le(ticksWithKind, 8); }
    // A length in 7-bit groups, low group first, then the UTF-8 bytes.
    void Text(const std::string& s) {
        size_t n = s.size();
        for (; n >= 0x80; n >>= 7) Byte(static_cast<uint8_t>(n | 0x80));
        Byte(static_cast<uint8_t>(n));
        b.insert(b.end(), s.begin(), s.end());
    }
    void StringRecord(int32_t id, const std::string& s) {
        Byte(6);
        I32(id);
        Text(s);
    }
    void Null() { Byte(10); }

    // Everything before the values: the serialization header (record 0, root id 1, header
    // id -1, version 1.0), the library record (12, id 2, its name) and the class record
    // with members and types (5, object id 1, "PlayerData", 25 member names, their binary
    // types, the primitive types of the primitives, library id 2).
    void Head(const std::string& library) {
        Byte(0), I32(1), I32(-1), I32(1), I32(0);
        Byte(12), I32(2), Text(library);
        Byte(5), I32(1), Text("PlayerData"), I32(25);
        for (const char* name : {"trophies_diamond",
                                 "trophies_gold",
                                 "trophies_silver",
                                 "trophies_bronze",
                                 "saves",
                                 "games_played",
                                 "games_played_current",
                                 "suit_change_count",
                                 "trophyJson",
                                 "version_game_data",
                                 "has_logged_in_before",
                                 "has_logged_friends_before",
                                 "global_score",
                                 "advert_counter",
                                 "version_build",
                                 "last_server_update",
                                 "trophies_diamond_other",
                                 "trophies_gold_other",
                                 "trophies_silver_other",
                                 "trophies_bronze_other",
                                 "games_played_other",
                                 "last_checked_rank",
                                 "last_asked_login",
                                 "last_asked_friends",
                                 "last_shared_friends"}) {
            Text(name);
        }
        // Binary types: primitive 0, string 1 (members 9 and 16 are the strings).
        for (int t : {0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0}) {
            Byte(static_cast<uint8_t>(t));
        }
        // Primitive types of the 23 primitives: Int32 8, UInt32 15, Boolean 1, DateTime 13.
        for (int t : {8, 8, 8, 8, 8, 8, 8, 8, 15, 1, 1, 8, 8, 8, 8, 8, 8, 8, 8, 13, 13, 13, 13}) {
            Byte(static_cast<uint8_t>(t));
        }
        I32(2);  // library id
    }
};

// Sets every saved field to a distinct value; trophyJson and the list are set apart.
void SetKnownState(GameControl& gc) {
    gc.trophies_diamond = 1;
    gc.trophies_gold = 2;
    gc.trophies_silver = 3;
    gc.trophies_bronze = 4;
    gc.saves = 6;  // the save makes it 7
    gc.games_played = 20;
    gc.games_played_current = 8;
    gc.suit_change_count = 9;
    gc.version_game_data = 0x80000001u;
    gc.has_logged_in_before = true;
    gc.has_logged_friends_before = false;
    gc.global_score = 950;
    gc.advert_counter = 3;
    gc.version_build = 12;
    gc.trophies_diamond_other = 11;
    gc.trophies_gold_other = 12;
    gc.trophies_silver_other = 13;
    gc.trophies_bronze_other = 14;
    gc.games_played_other = -15;
    gc.last_checked_rank = *UtcDateTime::FromTicks(638397614450000000);    // 2024-01-02 03:04:05
    gc.last_asked_login = *UtcDateTime::FromTicks(638448048000000000);     // 2024-02-29 12:00
    gc.last_asked_friends = *UtcDateTime::FromTicks(638396639990000000);   // 2023-12-31 23:59:59
    gc.last_shared_friends = *UtcDateTime::FromTicks(638527968000000000);  // 2024-06-01
    gc.last_server_update = "2024-06-01 10:00:00";                         // never stored
}

TEST_F(PlayerStateTest, SaveWritesTheRecordByteForByte) {
    PlayerStateRun& r = Run();
    SetKnownState(*r.gc);
    auto diamond = std::make_shared<TrophyInfo>();
    diamond->type = 1;
    diamond->dateTime = "2024-01-02";
    diamond->season = 3;
    diamond->edition = 2;
    auto division = std::make_shared<TrophyInfo>();
    division->type = 2;
    division->rank = 5;
    division->total_players = 80;
    division->season_string = "S";
    r.gc->trophyList = {diamond, division};
    r.gc->trophyJson = "not what is stored";
    r.gc->Save(false);

    StreamBytes s;
    s.Head("Tarnwick");
    // Values.
    s.I32(1), s.I32(2), s.I32(3), s.I32(4);  // all-time trophies
    s.I32(7);                                // saves, counting this save
    s.I32(20), s.I32(8);                     // games played, all time and season
    s.I32(9);                                // suit changes
    s.StringRecord(3, R"([{"type":1,"dateTime":"2024-01-02","rank":0,"total_players":0,)"
                      R"("season":3,"edition":2,"season_string":""},)"
                      R"({"type":2,"dateTime":"","rank":5,"total_players":80,"season":0,)"
                      R"("edition":0,"season_string":"S"}])");
    s.U32(0x80000001u);                                      // version_game_data
    s.Bool(true), s.Bool(false);                             // logged in before, friends before
    s.I32(950), s.I32(3), s.I32(12);                         // global score, advert counter, build
    s.Null();                                                // last_server_update: always absent
    s.I32(11), s.I32(12), s.I32(13), s.I32(14), s.I32(-15);  // results not yet taken
    // Dates: ticks with kind UTC (bit 62).
    s.Date(0x48DC0B3F7ABFC080);  // 2024-01-02 03:04:05
    s.Date(0x48DC391DF494E000);  // 2024-02-29 12:00:00
    s.Date(0x48DC0A5C98682980);  // 2023-12-31 23:59:59
    s.Date(0x48DC81CDC7CAC000);  // 2024-06-01 00:00:00
    s.Byte(11);                  // message end

    const std::string file = ReadText(SaveFile());
    EXPECT_EQ(Bytes(file.begin(), file.end()), s.b);
    EXPECT_EQ(r.gc->trophyJson, "not what is stored") << "saving does not touch the field";

    r.gc->BuildTrophyJson();
    EXPECT_EQ(r.gc->trophyJson.substr(0, 11), R"([{"type":1,)");
    r.gc->trophyList.clear();
    r.gc->BuildTrophyJson();
    EXPECT_EQ(r.gc->trophyJson, "") << "an empty list is the empty text, not []";
}

TEST_F(PlayerStateTest, LoadBringsBackAllButTheTrophyListAndTheLastUpdate) {
    PlayerStateRun& first = Run();
    SetKnownState(*first.gc);
    auto t = std::make_shared<TrophyInfo>();
    t->type = 1;
    first.gc->trophyList = {t};
    first.gc->trophyJson = "[{\"type\":1}]";
    first.gc->Save(false);

    PlayerStateRun& r = Run();
    const GameControl& gc = *r.gc;
    EXPECT_TRUE(log.Contains("Loaded"));
    EXPECT_EQ(gc.trophies_diamond, 1);
    EXPECT_EQ(gc.trophies_gold, 2);
    EXPECT_EQ(gc.trophies_silver, 3);
    EXPECT_EQ(gc.trophies_bronze, 4);
    EXPECT_EQ(gc.saves, 7);
    EXPECT_EQ(gc.games_played, 20);
    EXPECT_EQ(gc.games_played_current, 8);
    EXPECT_EQ(gc.suit_change_count, 9);
    EXPECT_EQ(gc.version_game_data, 0x80000001u);
    EXPECT_TRUE(gc.has_logged_in_before);
    EXPECT_FALSE(gc.has_logged_friends_before);
    EXPECT_EQ(gc.global_score, 950);
    EXPECT_EQ(gc.advert_counter, 3);
    EXPECT_EQ(gc.version_build, 12);
    EXPECT_EQ(gc.trophies_diamond_other, 11);
    EXPECT_EQ(gc.trophies_gold_other, 12);
    EXPECT_EQ(gc.trophies_silver_other, 13);
    EXPECT_EQ(gc.trophies_bronze_other, 14);
    EXPECT_EQ(gc.games_played_other, -15);
    EXPECT_EQ(gc.last_checked_rank.ticks(), 638397614450000000);
    EXPECT_EQ(gc.last_asked_login.ticks(), 638448048000000000);
    EXPECT_EQ(gc.last_asked_friends.ticks(), 638396639990000000);
    EXPECT_EQ(gc.last_shared_friends.ticks(), 638527968000000000);
    EXPECT_EQ(gc.trophyJson, "");
    EXPECT_TRUE(gc.trophyList.empty());
    EXPECT_EQ(gc.last_server_update, "");
}

// The record as another writer of the format might lay it out: its own library name,
// members in another order, an extra member, dates of other kinds, both strings present.
NrbfObject ForeignRecord() {
    NrbfObject o;
    o.libraryName = "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
    o.className = "PlayerData";
    o.Add("last_shared_friends", NrbfDateTime{638527968000000000, DateTimeKind::Local});
    o.Add("last_asked_friends", NrbfDateTime{638396639990000000, DateTimeKind::Unspecified});
    o.Add("last_asked_login", NrbfDateTime{638448048000000000, DateTimeKind::Utc});
    o.Add("last_checked_rank", NrbfDateTime{638397614450000000, DateTimeKind::Utc});
    o.Add("games_played_other", int32_t{5});
    o.Add("trophies_bronze_other", int32_t{4});
    o.Add("trophies_silver_other", int32_t{3});
    o.Add("trophies_gold_other", int32_t{2});
    o.Add("trophies_diamond_other", int32_t{1});
    o.Add("last_server_update", std::optional<std::string>("2024-06-01 10:00:00"));
    o.Add("version_build", int32_t{44});
    o.Add("advert_counter", int32_t{4});
    o.Add("global_score", int32_t{321});
    o.Add("has_logged_friends_before", true);
    o.Add("has_logged_in_before", true);
    o.Add("version_game_data", uint32_t{6});
    o.Add("trophyJson", std::optional<std::string>(R"([{"type":1},{"type":2}])"));
    o.Add("suit_change_count", int32_t{17});
    o.Add("games_played_current", int32_t{30});
    o.Add("games_played", int32_t{31});
    o.Add("saves", int32_t{99});
    o.Add("unknown_extra", int32_t{7});
    o.Add("trophies_bronze", int32_t{13});
    o.Add("trophies_silver", int32_t{12});
    o.Add("trophies_gold", int32_t{11});
    o.Add("trophies_diamond", int32_t{10});
    return o;
}

void WriteStream(const std::filesystem::path& path, const NrbfObject& o) {
    auto bytes = WriteNrbf(o);
    ASSERT_TRUE(bytes) << bytes.error;
    WriteText(path, std::string(bytes->begin(), bytes->end()));
}

TEST_F(PlayerStateTest, ARecordFromAnotherWriterLoadsJustTheSame) {
    WriteStream(SaveFile(), ForeignRecord());
    PlayerStateRun& r = Run();
    const GameControl& gc = *r.gc;
    EXPECT_TRUE(log.Contains("Loaded"));
    EXPECT_EQ(gc.trophies_diamond, 10);
    EXPECT_EQ(gc.trophies_bronze, 13);
    EXPECT_EQ(gc.saves, 99);
    EXPECT_EQ(gc.games_played, 31);
    EXPECT_EQ(gc.games_played_current, 30);
    EXPECT_EQ(gc.suit_change_count, 17);
    EXPECT_EQ(gc.version_game_data, 6u);
    EXPECT_TRUE(gc.has_logged_friends_before);
    EXPECT_EQ(gc.global_score, 321);
    EXPECT_EQ(gc.advert_counter, 4);
    EXPECT_EQ(gc.version_build, 44);
    EXPECT_EQ(gc.trophies_diamond_other, 1);
    EXPECT_EQ(gc.games_played_other, 5);
    // A date of another kind is still taken as its ticks.
    EXPECT_EQ(gc.last_shared_friends.ticks(), 638527968000000000);
    EXPECT_EQ(gc.last_asked_friends.ticks(), 638396639990000000);
    EXPECT_EQ(gc.last_asked_login.ticks(), 638448048000000000);
    EXPECT_EQ(gc.last_checked_rank.ticks(), 638397614450000000);
    EXPECT_EQ(gc.trophyJson, "");
    EXPECT_TRUE(gc.trophyList.empty());
    EXPECT_EQ(gc.last_server_update, "");
    EXPECT_EQ(folder.Listing(), "playerInfo.dat");
}

// The record as the platform's binary formatter writes it: its own library name, the two
// string members holding one empty string object (so the second is a member reference to
// the first's string record), and dates of every kind it may write. Each value is taken
// as the game means it: the reference as that string, every date's ticks as UTC.
TEST_F(PlayerStateTest, AStreamWithASharedStringAndLocalDatesLoads) {
    StreamBytes s;
    s.Head("Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null");
    s.I32(10), s.I32(11), s.I32(12), s.I32(13);  // all-time trophies
    s.I32(41);                                   // saves
    s.I32(31), s.I32(30);                        // games played, all time and season
    s.I32(17);                                   // suit changes
    s.StringRecord(3, "");                       // trophyJson: "", object id 3
    s.U32(6);                                    // version_game_data
    s.Bool(true), s.Bool(true);                  // logged in before, friends before
    s.I32(321), s.I32(4), s.I32(44);             // global score, advert counter, build
    // last_server_update: member reference, record type 9, to object id 3.
    s.Byte(9), s.I32(3);
    s.I32(1), s.I32(2), s.I32(3), s.I32(4), s.I32(5);  // results not yet taken
    // Dates: 2024-01-02 03:04:05 (ticks 0x08DC0B3F7ABFC080) and so on, each with another
    // kind in the top two bits: 1 UTC, 2 local, 0 unspecified, 3 local in a repeated hour.
    s.Date(0x48DC0B3F7ABFC080);  // UTC
    s.Date(0x88DC391DF494E000);  // local, 2024-02-29 12:00:00
    s.Date(0x08DC0A5C98682980);  // unspecified, 2023-12-31 23:59:59
    s.Date(0xC8DC81CDC7CAC000);  // local, repeated hour: 2024-06-01 00:00:00
    s.Byte(11);                  // message end
    WriteText(SaveFile(), std::string(s.b.begin(), s.b.end()));

    PlayerStateRun& r = Run();
    const GameControl& gc = *r.gc;
    EXPECT_TRUE(log.Contains("Loaded"));
    EXPECT_EQ(folder.Listing(), "playerInfo.dat") << "nothing set aside";
    EXPECT_EQ(gc.trophies_diamond, 10);
    EXPECT_EQ(gc.trophies_bronze, 13);
    EXPECT_EQ(gc.saves, 41);
    EXPECT_EQ(gc.games_played, 31);
    EXPECT_EQ(gc.suit_change_count, 17);
    EXPECT_EQ(gc.version_game_data, 6u);
    EXPECT_TRUE(gc.has_logged_friends_before);
    EXPECT_EQ(gc.global_score, 321);
    EXPECT_EQ(gc.version_build, 44);
    EXPECT_EQ(gc.games_played_other, 5);
    EXPECT_EQ(gc.last_checked_rank.ToIsoString(), "2024-01-02T03:04:05.0000000Z");
    EXPECT_EQ(gc.last_asked_login.ToIsoString(), "2024-02-29T12:00:00.0000000Z");
    EXPECT_EQ(gc.last_asked_friends.ToIsoString(), "2023-12-31T23:59:59.0000000Z");
    EXPECT_EQ(gc.last_shared_friends.ToIsoString(), "2024-06-01T00:00:00.0000000Z");
    EXPECT_EQ(gc.last_server_update, "");

    // Saved again in the game's own form: UTC dates, a string record for trophyJson and
    // the null record for the last-update text.
    r.gc->Save(false);
    const std::string file = ReadText(SaveFile());
    auto stored = PlayerData::FromNrbf(
        *ReadNrbf(std::span(reinterpret_cast<const uint8_t*>(file.data()), file.size())));
    ASSERT_TRUE(stored) << stored.error;
    EXPECT_EQ(stored->saves, 42);
    EXPECT_EQ(stored->last_asked_login.ticks(), 0x08DC391DF494E000);
    EXPECT_EQ(stored->trophyJson, std::optional<std::string>(""));
    EXPECT_EQ(stored->last_server_update, std::nullopt);
}

TEST_F(PlayerStateTest, TheSaveCounterWrapsAtTheTopOfTheIntRange) {
    PlayerStateRun& r = Run();
    r.gc->saves = std::numeric_limits<int32_t>::max();
    r.gc->Save(false);
    EXPECT_EQ(r.gc->saves, std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Run().gc->saves, std::numeric_limits<int32_t>::min()) << "stored so";
}

// A save file that cannot be opened may be the player's record behind a permission, and
// one that cannot be moved aside would be lost to the next save: both stay as they are,
// the run starts from the defaults and saves nothing over them.
TEST_F(PlayerStateTest, ASaveFileThatCannotBeOpenedOrMovedAsideIsNeverWrittenOver) {
    auto check = [&](const char* what, const std::function<std::string()>& content) {
        SCOPED_TRACE(what);
        const std::string before = content();
        const std::string listing = folder.Listing();
        log.Clear();
        PlayerStateRun& r = Run();
        EXPECT_TRUE(r.gc->init_finished);
        EXPECT_EQ(r.gc->suit_change_count, 5) << "the defaults";
        EXPECT_FALSE(log.Contains("Loaded"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "nothing is saved in this run"));
        r.gc->games_played = 3;
        r.gc->Save(false);
        r.gc->AddSuitChange(1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "not written over in this run"));
        EXPECT_EQ(content(), before);
        EXPECT_EQ(folder.Listing(), listing);
    };

    // A link to itself: nobody can open it, the superuser neither.
    std::filesystem::create_symlink(GameControl::kSaveFileName, SaveFile());
    check("a loop of links", [&] { return std::filesystem::read_symlink(SaveFile()).string(); });
    std::filesystem::remove(SaveFile());

    // Every name it could be kept under is taken.
    WriteText(SaveFile(), "not a save file");
    for (int n = 1; n <= kMaxKeptFiles; ++n) {
        WriteText(folder / ("playerInfo.dat.unreadable-" + std::to_string(n)), "");
    }
    check("no name to keep it under", [&] { return ReadText(SaveFile()); });
    for (int n = 1; n <= kMaxKeptFiles; ++n) {
        std::filesystem::remove(folder / ("playerInfo.dat.unreadable-" + std::to_string(n)));
    }

    PermissionsApply permissions;
    if (!permissions.ok()) GTEST_SKIP() << PermissionsApply::reason();
    ::chmod(SaveFile().c_str(), 0);
    check("no read permission", [&] {
        ::chmod(SaveFile().c_str(), 0600);
        std::string text = ReadText(SaveFile());
        ::chmod(SaveFile().c_str(), 0);
        return text;
    });
}

TEST_F(PlayerStateTest, AnUnreadableFileIsKeptAsideAndTheDefaultsStart) {
    auto without = [](const char* name) {
        NrbfObject o = ForeignRecord();
        std::erase_if(o.members, [&](const NrbfMember& m) { return m.name == name; });
        return o;
    };
    auto retyped = [](const char* name, NrbfValue v) {
        NrbfObject o = ForeignRecord();
        for (NrbfMember& m : o.members) {
            if (m.name == name) m.value = v;
        }
        return o;
    };
    NrbfObject otherClass = ForeignRecord();
    otherClass.className = "PlayerDataOld";
    auto stream = [](const NrbfObject& o) {
        Bytes b = *WriteNrbf(o);
        return std::string(b.begin(), b.end());
    };
    const std::string whole = stream(ForeignRecord());
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a stream", "hello, this is not a save file"},
        {"cut short", whole.substr(0, whole.size() / 2)},
        {"missing its end", whole.substr(0, whole.size() - 1)},
        {"another class", stream(otherClass)},
        {"a member missing", stream(without("saves"))},
        {"a string missing", stream(without("last_server_update"))},
        {"a member of another type", stream(retyped("saves", uint32_t{3}))},
        {"a date as a number", stream(retyped("last_asked_login", int32_t{3}))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove_all(folder.path());
        std::filesystem::create_directory(folder.path());
        WriteText(SaveFile(), c.bytes);
        log.Clear();

        PlayerStateRun& r = Run();
        EXPECT_TRUE(r.gc->init_finished);
        EXPECT_EQ(r.gc->saves, 0);
        EXPECT_EQ(r.gc->suit_change_count, 5);
        EXPECT_EQ(r.gc->trophies_diamond, 0);
        EXPECT_FALSE(log.Contains("Loaded"));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "could not be read"));
        EXPECT_EQ(folder.Listing(), "playerInfo.dat.unreadable-1");
        EXPECT_EQ(ReadText(folder / "playerInfo.dat.unreadable-1"), c.bytes);

        // The next save writes the defaults and leaves the kept file alone.
        r.gc->Save(false);
        EXPECT_EQ(folder.Listing(), "playerInfo.dat playerInfo.dat.unreadable-1");
        EXPECT_EQ(ReadText(folder / "playerInfo.dat.unreadable-1"), c.bytes);
    }
}

TEST_F(PlayerStateTest, AFailedWriteIsLoggedAndTheStateStays) {
    PlayerStateRun& r = Run();
    r.gc->dataFolder = folder / "gone";  // a folder that does not exist
    r.gc->games_played = 3;
    log.Clear();
    r.gc->Save(false);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "not saved"));
    EXPECT_EQ(r.gc->games_played, 3);
    EXPECT_EQ(r.gc->saves, 2);
    EXPECT_EQ(folder.Listing(), "playerInfo.dat");
}

}  // namespace
}  // namespace tw
