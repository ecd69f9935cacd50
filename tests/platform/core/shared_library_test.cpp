/*
 * Checks that functions are bound from shared libraries at run time and that failures are kept as
 * readable text instead of being thrown. The libraries named here must be installed where the
 * tests run.
 */
#include "platform/core/shared_library.h"

#include <gtest/gtest.h>

#include "platform/data/crypto_api.h"
#include "platform/net/curl_api.h"
#include "platform/net/zip_api.h"

namespace tw {
namespace {

TEST(SharedLibrary, BindsWhatTheLibraryHasAndSaysWhatIsMissing) {
    SharedLibrary zip("libzip.so.4");
    const char* (*version)() = nullptr;
    zip.Bind(version, "zip_libzip_version");
    // An assert, because calling the version pointer below would crash if the bind had failed.
    ASSERT_TRUE(zip.ok()) << zip.error();
    ASSERT_NE(version, nullptr);
    EXPECT_NE(std::string(version()), "");

    void (*nothing)() = nullptr;
    zip.Bind(nothing, "zip_no_such_function");
    // One missing function is enough to turn ok() false, even after an earlier bind worked.
    EXPECT_FALSE(zip.ok());
    EXPECT_NE(zip.error().find("zip_no_such_function"), std::string::npos);

    SharedLibrary missing("libtarnwick-no-such-library.so.1");
    missing.Bind(nothing, "anything");
    EXPECT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("libtarnwick-no-such-library"), std::string::npos);
}

TEST(SharedLibrary, TheProgramsLibrariesLoadWithEveryFunctionTheyAreUsedFor) {
    EXPECT_TRUE(CurlApi::Get().ok) << CurlApi::Get().error;
    EXPECT_TRUE(CryptoApi::Get().ok) << CryptoApi::Get().error;
    EXPECT_TRUE(ZipApi::Get().ok) << ZipApi::Get().error;
    // One table for the process.
    EXPECT_EQ(&CurlApi::Get(), &CurlApi::Get());
}

}  // namespace
}  // namespace tw
