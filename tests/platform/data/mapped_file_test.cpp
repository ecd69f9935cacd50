/*
 * Checks that MappedFile opens regular files up to a given size and that a mapping keeps its
 * content. Open returns null on failure and puts the reason in error, which stays empty for a
 * missing file. After Release the data must still read the same.
 */
#include "platform/data/mapped_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>

#include "temp_folder.h"

namespace tw {
namespace {

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // a test opens the file.
    std::ofstream(path, std::ios::binary) << bytes;
}

TEST(MappedFile, MapsARegularFileAndRefusesEverythingElseWithAReason) {
    testing::TempFolder folder;
    WriteBytes(folder / "small", "abc");
    WriteBytes(folder / "empty", "");
    WriteBytes(folder / "big", std::string(100, 'x'));
    std::filesystem::create_directory(folder / "folder");
    ::mkfifo((folder / "pipe").c_str(), 0600);  // opened without waiting for a writer

    std::string error;
    auto small = MappedFile::Open(folder / "small", 64, error);
    ASSERT_NE(small, nullptr) << error;
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(small->data()), small->size()), "abc");

    struct Case {
        const char* name;
        const char* why;  // empty: missing, which is no error
    };
    for (const Case& c :
         {Case{"missing", ""}, Case{"empty", "empty"}, Case{"big", "larger than 64"},
          Case{"folder", "not a regular file"}, Case{"pipe", "not a regular file"}}) {
        EXPECT_EQ(MappedFile::Open(folder / c.name, 64, error), nullptr) << c.name;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
        // Searching for an empty text succeeds in any string, so the missing file needs this check
        // of its own.
        if (*c.why == '\0') {
            EXPECT_TRUE(error.empty()) << c.name;
        }
    }
}

TEST(MappedFile, ReleasedPagesReadTheSameAndAFileReplacedByARenameLeavesTheMappingAsItWas) {
    testing::TempFolder folder;
    // Five times 4096 bytes and 17 more, 20,497 in all, so the file does not end on a page
    // boundary.
    std::string bytes(5 * 4096 + 17, '\0');
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 + 3);
    WriteBytes(folder / "pixels", bytes);
    std::string error;
    auto file = MappedFile::Open(folder / "pixels", bytes.size(), error);
    ASSERT_NE(file, nullptr) << error;

    // Replaced the way the program writes its files; the mapping keeps the old content.
    WriteBytes(folder / "new", std::string(bytes.size(), 'z'));
    std::filesystem::rename(folder / "new", folder / "pixels");
    // Ranges that start and end inside pages, the whole file, and ones outside it.
    file->Release(file->data() + 100, 3 * 4096);
    file->Release(file->data(), file->size());
    // This range starts 10 bytes before the end and runs past it; the next call passes memory that
    // is not in the mapping at all.
    file->Release(file->data() + file->size() - 10, 4096);
    file->Release(bytes.data(), bytes.size());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(file->data()), file->size()), bytes);
}

}  // namespace
}  // namespace tw
