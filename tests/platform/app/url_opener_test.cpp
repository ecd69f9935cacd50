/*
 * Checks which addresses may be opened and what becomes of the others. A table goes through the
 * static check, which gives a verdict and a reason, and then a recording opener is given one good
 * and two bad addresses, with its list and the log showing the outcome.
 */
#include "platform/app/url_opener.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/log.h"

namespace tw {
namespace {

TEST(UrlOpener, TakesOnlyWebAddressesWithAHostAndPlainMailAddresses) {
    struct Case {
        std::string address;
        bool accepted;
    };
    // The scheme is matched without regard to case and a port is allowed, but a user name before a
    // web host is not. A mail address may hold no '?', '&', '%' or second '@', and may not start
    // with a dash. The last row is 25 characters longer than kMaxLength, whatever that limit is.
    const Case cases[] = {
        {"https://tarnwick.example/contact?from=menu#top", true},
        {"HTTPS://Tarnwick.Example:8443/", true},
        {"http://127.0.0.1/page", true},
        {"mailto:help@tarnwick.example", true},
        {"mailto:first.last+games@mail.tarnwick.example", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"market://details?id=org.tarnwick.solitaire", false},
        {"mailto:a@b?attach=x", false},
        {"mailto:a@b&cc=c@d", false},
        {"mailto:a%40b@c", false},
        {"mailto:a@b@c", false},
        {"mailto:", false},
        {"mailto:-x@tarnwick.example", false},
        {"https://", false},
        {"https:///path", false},
        {"https://-host/", false},
        {"https://host name/", false},
        {"https://tarnwick.example/a b", false},
        {"https://tarnwick.example/\n", false},
        {"https://user@tarnwick.example/", false},
        {"--help", false},
        {"", false},
        {"https://tarnwick.example/" + std::string(UrlOpener::kMaxLength, 'a'), false},
    };
    for (const Case& c : cases) {
        std::string why;
        EXPECT_EQ(UrlOpener::Accepts(c.address, &why), c.accepted) << c.address;
        // A reason is given exactly when the address is refused, even for the empty address.
        EXPECT_EQ(why.empty(), c.accepted) << c.address << ": " << why;
    }
}

TEST(UrlOpener, RecordsAcceptedAddressesAndLogsRefusedOnes) {
    LogCapture log;
    UrlOpener opener(false);  // records only, as headless runs and tests do
    EXPECT_TRUE(opener.Open("https://tarnwick.example/"));
    EXPECT_FALSE(opener.Open("file:///etc/passwd"));
    EXPECT_FALSE(opener.Open("mailto:a@b?attach=x"));
    EXPECT_EQ(opener.opened(), std::vector<std::string>{"https://tarnwick.example/"});
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "not a plain address"));
}

}  // namespace
}  // namespace tw
