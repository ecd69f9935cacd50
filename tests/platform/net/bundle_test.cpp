/*
 * Checks how Bundle opens a zip archive held in memory and reads one named entry as text. Refusal
 * can come at two stages: Open turns down bytes that are no archive or too many, while ReadText
 * reports a status for the single entry. Where that status is not Ok the tests expect an empty
 * text, so nothing of a failed entry is handed on.
 */
#include "platform/net/bundle.h"

#include <gtest/gtest.h>

#include <string>

#include "../../support/zip_maker.h"

namespace tw {
namespace {

using test::MakeZip;

const std::string kJson = R"({"version_game_data":7,"combo_count":12})";

TEST(BundleTest, ReadsOnlyTheEntryOfExactlyThatName) {
    struct Case {
        const char* what;
        std::vector<test::ZipEntry> entries;
        Bundle::EntryStatus status;
    };
    const Case cases[] = {
        {"the entry", {{"game_data.json", kJson}}, Bundle::EntryStatus::Ok},
        {"among others", {{"a.txt", "x"}, {"game_data.json", kJson}}, Bundle::EntryStatus::Ok},
        {"none", {{"other.json", kJson}}, Bundle::EntryStatus::Missing},
        {"one folder up", {{"../game_data.json", kJson}}, Bundle::EntryStatus::Missing},
        {"in a folder", {{"data/game_data.json", kJson}}, Bundle::EntryStatus::Missing},
        {"absolute", {{"/game_data.json", kJson}}, Bundle::EntryStatus::Missing},
        {"other case", {{"GAME_DATA.JSON", kJson}}, Bundle::EntryStatus::Missing},
    };
    // Each of these archives opens, even one without the wanted entry. The name is only compared
    // in ReadText, and exactly, so neither a path prefix nor other letter case matches.
    for (const Case& c : cases) {
        Result<BundleRef> bundle = Bundle::Open(MakeZip(c.entries));
        ASSERT_TRUE(bundle.ok()) << c.what << ": " << bundle.error;
        Bundle::Entry entry = (*bundle)->ReadText("game_data.json");
        EXPECT_EQ(entry.status, c.status) << c.what;
        EXPECT_EQ(entry.text, c.status == Bundle::EntryStatus::Ok ? kJson : "") << c.what;
    }
}

TEST(BundleTest, RefusesWhatIsNotAZipArchiveOrIsTooLarge) {
    // A zip keeps its directory at the end, so cutting it to half its size loses the list of
    // entries. The padded case is over the limit by exactly zip.size() bytes.
    const std::string zip = MakeZip({{"game_data.json", kJson}});
    const std::pair<const char*, std::string> cases[] = {
        {"an HTML page", "<html><body>404 Not Found</body></html>"},
        {"nothing", ""},
        {"a cut archive", zip.substr(0, zip.size() / 2)},
        {"an archive padded past 8 MiB", zip + std::string(Bundle::kMaxArchiveBytes, '\0')},
    };
    for (const auto& [what, bytes] : cases) {
        Result<BundleRef> bundle = Bundle::Open(bytes);
        EXPECT_FALSE(bundle.ok()) << what;
        EXPECT_FALSE(bundle.error.empty()) << what;
    }
}

TEST(BundleTest, EntriesAreCappedByTheirDeclaredAndTheirRealSize) {
    const std::string atLimit(Bundle::kMaxEntryBytes, ' ');
    const std::string overLimit(Bundle::kMaxEntryBytes + 1, ' ');
    {
        Result<BundleRef> b = Bundle::Open(MakeZip({{"game_data.json", atLimit}}));
        ASSERT_TRUE(b.ok());
        EXPECT_EQ((*b)->ReadText("game_data.json").status, Bundle::EntryStatus::Ok);
    }
    {
        // A small archive that inflates beyond the limit is refused by its declaration.
        std::string zip = MakeZip({{"game_data.json", overLimit}});
        // Repeated spaces compress so well that the archive itself is tiny, which leaves the
        // entry's size as the only reason to refuse it.
        EXPECT_LT(zip.size(), 4096u);
        Result<BundleRef> b = Bundle::Open(zip);
        ASSERT_TRUE(b.ok());
        Bundle::Entry entry = (*b)->ReadText("game_data.json");
        EXPECT_EQ(entry.status, Bundle::EntryStatus::TooLarge);
        EXPECT_TRUE(entry.text.empty());
    }
    {
        // The same entry declaring a small size is not believed.
        std::string zip = MakeZip({{"game_data.json", overLimit}});
        test::DeclareSize(zip, 10);
        Result<BundleRef> b = Bundle::Open(zip);
        // Either stage may notice the false size of 10: Open may fail, or else ReadText must end
        // in something other than Ok.
        if (b.ok()) {
            Bundle::Entry entry = (*b)->ReadText("game_data.json");
            EXPECT_NE(entry.status, Bundle::EntryStatus::Ok);
            EXPECT_TRUE(entry.text.empty());
        }
    }
}

TEST(BundleTest, AnEntryWhoseBytesDoNotMatchItsChecksumIsUnreadable) {
    // Stored without compression, the JSON stands in the archive as plain text, so find can locate
    // it.
    std::string zip = MakeZip({{"game_data.json", kJson}}, /*store=*/true);
    const size_t at = zip.find(kJson);
    ASSERT_NE(at, std::string::npos);
    // Offset 5 is the s of "version", and flipping its lowest bit makes it an r. Length and JSON
    // syntax stay intact, so only the checksum can show the change.
    zip[at + 5] ^= 0x01;
    Result<BundleRef> b = Bundle::Open(zip);
    ASSERT_TRUE(b.ok()) << b.error;
    Bundle::Entry entry = (*b)->ReadText("game_data.json");
    EXPECT_EQ(entry.status, Bundle::EntryStatus::Unreadable);
    EXPECT_FALSE(entry.error.empty());
    EXPECT_TRUE(entry.text.empty());
}

}  // namespace
}  // namespace tw
