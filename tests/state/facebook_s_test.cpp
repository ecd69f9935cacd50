#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "online_scene.h"
#include "platform/anim/panel_animator.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/main_loading.h"
#include "windows/header_footer.h"
#include "windows/profile_window.h"

namespace tw {
namespace {

using test::OnlineScene;
using test::Profile;

constexpr const char* kTwoFriends = R"([{"id": "11", "name": "Bo"}, {"id": "22", "name": "Cy"}])";

// The log belongs to the fixture, not to a scene, so lines pile up over all cases a test loops
// through unless it calls log.Clear() between them.
struct FacebookSTest : ::testing::Test {
    LogCapture log;

    // Ann's profile with two friends; started, online and initialised.
    static void Online(OnlineScene& s, int total = 2) {
        // The total is given apart from the listed friends, so a profile can name two friends and
        // still report ten. The profile may be rewritten later in a test; the next friends check
        // sees the new content.
        s.WriteProfile(Profile(kTwoFriends, total));
        s.Start();
        // The start-up holds back initialisation until this flag is set; the half second after it
        // gives the SDK time to initialise.
        s.social->internet_verified = true;
        s.Seconds(0.5f);
    }
    // Online, initialised and logged in as user 123 through the log-in screen.
    static void LogIn(OnlineScene& s) {
        // The caller writes the profile beforehand. Start and the flag are handled here, so a
        // scene needs no call of Online first.
        s.Start();
        s.social->internet_verified = true;
        s.Seconds(0.5f);
        s.social->FB_Login();
        s.Frames(2);
        // A failed ASSERT leaves only this helper, not the test that called it. A caller that must
        // stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(s.socialSdk->loginWaiting());
        s.Tap(s.socialSdk->screen->right);
        ASSERT_TRUE(s.RunUntil([&] { return s.social->first_login_success; }));
        // The first name's arrival sets first_login_success; the frames after it let the friends
        // listing and the user record request follow, which callers count on.
        s.Frames(3);
    }
    // Takes the wrapped form, such as x11x, because that is how fb_id is matched to a picture: the
    // outer characters come off and 11 is the key in pic_dict.
    static FriendRef Friend(const std::string& socialId) {
        auto f = std::make_shared<FriendData>();
        f->fb_id = socialId;
        return f;
    }
    static int Count(const std::vector<std::string>& v, const std::string& s) {
        return static_cast<int>(std::ranges::count(v, s));
    }
};

TEST_F(FacebookSTest, TheStartWaitsForTheConnectionThenInitialisesAndSetsUpTheAdverts) {
    OnlineScene s;
    s.WriteProfile(Profile(kTwoFriends, 2));
    s.Start();
    // Set between the start and the connection's arrival, so that the initialisation sees it and
    // queues page 44.
    s.gc->has_logged_in_before = true;  // after the save file was read
    s.Seconds(1);
    EXPECT_FALSE(s.socialSdk->IsInitialized());
    EXPECT_FALSE(log.Contains("Internet Reached"));

    s.social->internet_verified = true;
    s.Seconds(0.3f);
    EXPECT_TRUE(log.Contains("Internet Reached"));
    EXPECT_TRUE(s.gc->internet_was_reached);
    EXPECT_TRUE(Main_References::control->headerFooterScript->internet_timer_on);
    EXPECT_TRUE(s.socialSdk->IsInitialized());
    EXPECT_EQ(s.socialSdk->activations, 1);
    EXPECT_TRUE(log.Contains("FB NOT Logged in during Init"));
    // A player who logged in before is reminded to log in again.
    EXPECT_EQ(std::ranges::count(s.window->pending_popup_window, 44), 1);
    EXPECT_TRUE(log.Contains("AdNOTSupported"));  // no advert id in this scene

    // Every return to the game reports the app active again.
    s.scene.Pause();
    // The initialisation made the first activation and this resume makes the second, hence 2
    // below.
    s.scene.Resume();
    EXPECT_EQ(s.socialSdk->activations, 2);
}

TEST_F(FacebookSTest, ARememberedSessionFetchesTheProfileAtInitialisation) {
    OnlineScene s;
    // The third argument makes the profile one with a session already open, so no log-in screen is
    // needed and the initialisation goes straight to the profile queries.
    s.WriteProfile(Profile(kTwoFriends, 2, true));
    s.Start();
    s.social->internet_verified = true;
    ASSERT_TRUE(s.RunUntil([&] { return s.social->first_login_success; }));
    EXPECT_TRUE(log.Contains("FB Logged in during Init"));
    // The token is the user id 123 between two x characters.
    EXPECT_EQ(s.gc->fb_token, "x123x");
    EXPECT_EQ(s.gc->fbname, "Ann");
    // The counterpart of the test above: with a session open, no log-in reminder is queued.
    EXPECT_TRUE(s.window->pending_popup_window.empty());
}

TEST_F(FacebookSTest, ALogInWhileLoggedInLiftsItsPanelOnceTheNameIsBack) {
    OnlineScene s;
    s.WriteProfile(Profile(kTwoFriends, 2, true));
    s.Start();
    s.social->internet_verified = true;
    ASSERT_TRUE(s.RunUntil([&] { return s.social->first_login_success; }));
    s.AnswerUserRequests();
    s.Seconds(1);
    // With the listing used up, this log-in cannot count on a friends reply to take the panel
    // down; the name's answer has to do it.
    ASSERT_FALSE(s.gc->allow_fetch_friends);  // the run's one friends listing is done
    MainLoading& loading = *Main_References::control->mainLoadingScript;
    ASSERT_FALSE(loading.panel_shown);
    // A page's log-in button: the player is logged in, so only the profile is asked for.
    s.social->FB_Login();
    s.Frames(1);
    EXPECT_TRUE(loading.panel_shown);
    s.Seconds(1);
    EXPECT_FALSE(loading.panel_shown) << "\"Logging In...\" stays up";
}

TEST_F(FacebookSTest, LoggingInOnTheScreenGivesTheSocialIdNamePictureAndFriends) {
    OnlineScene s;
    Online(s);
    s.social->FB_Login();
    // Checked before any frame has run: FB_Login sets the flag itself, ahead of the SDK's screen.
    EXPECT_TRUE(s.gc->connecting);
    s.Frames(2);
    ASSERT_TRUE(s.socialSdk->screen->shown());
    EXPECT_EQ(s.socialSdk->screen->rightCaption->text, "Continue as Ann");
    EXPECT_EQ(s.scene.time().timeScale, 0.0f) << "the game pauses behind the screen";
    EXPECT_TRUE(s.window->home_page_facebook_login);

    s.Tap(s.socialSdk->screen->right);
    ASSERT_TRUE(s.RunUntil([&] { return s.social->first_login_success; }));
    s.Frames(3);
    EXPECT_FALSE(s.socialSdk->screen->shown());
    EXPECT_EQ(s.scene.time().timeScale, 1.0f);
    EXPECT_EQ(s.gc->fb_token, "x123x");
    EXPECT_TRUE(s.gc->has_logged_in_before);
    EXPECT_TRUE(log.Contains("public_profile"));
    EXPECT_TRUE(log.Contains("user_friends"));
    EXPECT_EQ(s.gc->fbname, "Ann");
    ASSERT_NE(s.social->profile_pic, nullptr);
    EXPECT_EQ(s.social->profile_pic->width(), 128);
    EXPECT_TRUE(s.gc->profile_picture_fetched);
    // Both lists follow the order of the profile, one wrapped for the server and one bare for
    // graph paths.
    EXPECT_EQ(s.gc->friend_list, (std::vector<std::string>{"x11x", "x22x"}));
    EXPECT_EQ(s.gc->id_list, (std::vector<std::string>{"11", "22"}));
    EXPECT_EQ(s.social->friendNamesDict.at("22"), "Cy");
    // The listing queues the ids for pictures but does not fetch them; both are still waiting
    // here.
    EXPECT_EQ(s.social->picFetchList, (std::vector<std::string>{"11", "22"}));
    EXPECT_FALSE(s.gc->allow_fetch_friends);
    // The first listing is the baseline: the user record is fetched, nothing more.
    EXPECT_EQ(s.SentOf(WebControl::kFetchUserData), 1u);
    EXPECT_EQ(s.SentOf(WebControl::kUpdateFriendCount), 0u);
    EXPECT_EQ(s.ShownPage(), 28);
}

TEST_F(FacebookSTest, TheFramesLogInButtonLogsInAndLeavesOnceLoggedIn) {
    OnlineScene s;
    Online(s);
    s.window->WindowHelp(44);  // "You were logged out"
    s.Seconds(2);
    SceneObject* background = &s.window->buttonLoginFacebookBackground->object();
    ASSERT_TRUE(background->activeInHierarchy());
    s.Tap(background->FindChild("ButtonLoginFacebook")->GetComponent<Button>());
    s.Frames(2);
    ASSERT_TRUE(s.socialSdk->screen->shown());
    s.Tap(s.socialSdk->screen->right);  // "Continue as Ann"
    EXPECT_EQ(s.ShownPage(), 28);
    EXPECT_EQ(s.gc->fb_token, "x123x");
    // activeSelf looks at the object's own switch. activeInHierarchy would also be false merely
    // because the page around it had closed, which would prove nothing about the button.
    EXPECT_FALSE(background->activeSelf()) << "no log-in button once logged in";
}

TEST_F(FacebookSTest, AFailedLogInHidesTheLoadingPanelAndShowsPage45) {
    struct Case {
        const char* name;
        bool profile;
        bool online;
        int32_t page;
    };
    // With a connection, a log-in that fails ends on page 45, whether the player cancels or there
    // is no profile to log in with. Without one it ends on page 30.
    const Case cases[] = {
        {"cancelled on the screen", true, true, 45},
        {"no profile file", false, true, 45},
        {"offline", true, false, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The offline case expects no cancel line, and the two cases before it each log one, so
        // the shared log has to be emptied first.
        log.Clear();
        OnlineScene s("", c.profile);
        if (c.profile) s.WriteProfile(Profile(kTwoFriends, 2));
        s.Start();
        s.social->internet_verified = true;
        s.Seconds(0.5f);
        // The connection was there for the initialisation and goes only now, so the offline case
        // fails in the log-in itself and not in the start-up.
        s.social->internet_verified = c.online;
        s.window->WindowHelp(44);  // the log-in reminder, whose button logs in
        s.Seconds(2);
        MainLoading& loading = *Main_References::control->mainLoadingScript;
        s.social->FB_Login();
        s.Frames(1);
        // Offline the log-in is turned down before the loading panel is raised.
        EXPECT_EQ(loading.panel_shown, c.online);
        if (c.online) {
            EXPECT_EQ(loading.loadingText->text, "Logging In...");
        }
        s.Frames(1);
        // Tapped only if a screen is waiting, since not every case brings one up.
        if (s.socialSdk->loginWaiting()) s.Tap(s.socialSdk->screen->left);  // Cancel
        s.Frames(3);
        EXPECT_EQ(s.scene.time().timeScale, 1.0f);
        EXPECT_TRUE(s.gc->fb_token.empty());
        // A missing profile is reported like a cancel, so both online cases log this line.
        EXPECT_EQ(log.Contains("User cancelled login"), c.online);
        EXPECT_FALSE(loading.panel_shown);
        EXPECT_EQ(s.ShownPage(), c.page);
    }
}

TEST_F(FacebookSTest, AFirstNameErrorShowsPage45AndLogsTheError) {
    OnlineScene s;
    s.WriteProfile(Profile(kTwoFriends, 2, true));
    s.Start();
    s.window->WindowHelp(44);
    s.Seconds(2);
    // A non-empty text makes the queries fail with it. It is set before the connection arrives, so
    // the first name query of the open session already gets the error.
    s.socialSdk->failQueries = "graph error 190";
    s.social->internet_verified = true;
    // The open session logs in without FB_Login, which would otherwise have set this flag.
    s.gc->connecting = true;  // the loading panel is up
    s.Seconds(0.5f);
    EXPECT_TRUE(log.Contains("graph error 190"));
    EXPECT_FALSE(Main_References::control->mainLoadingScript->panel_shown);
    EXPECT_FALSE(s.social->first_login_success);
    EXPECT_EQ(s.social->profile_pic, nullptr);
    EXPECT_EQ(s.ShownPage(), 45);
}

TEST_F(FacebookSTest, OnlyALaterHigherFriendTotalAsksTheServerForTheNewFriends) {
    OnlineScene s;
    s.WriteProfile(Profile(kTwoFriends, 10));
    LogIn(s);
    // The count is the reported total of 10, not the two friends listed.
    EXPECT_EQ(s.gc->friend_count, 10);
    EXPECT_EQ(s.SentOf(WebControl::kUpdateFriendCount), 0u);
    s.AnswerUserRequests();
    ASSERT_TRUE(s.web->first_fetch_success);

    s.gc->first_time_server_fetch = true;
    // Sent() is compared as a whole further down, so requests of the log-in must not be left in
    // it.
    s.ClearSent();
    s.social->CheckForNewFriends();  // the same total: nothing is processed
    s.Frames(3);
    EXPECT_EQ(s.SentOf(WebControl::kUpdateFriendCount), 0u);
    EXPECT_EQ(s.SentOf(WebControl::kFetchFriends), 0u);

    // Three friends are listed but the total goes from 10 to 12, and it is the total that decides.
    // The higher number is stored and two requests go out, the friend count before the friends.
    s.WriteProfile(Profile(R"([{"id": "11", "name": "Bo"}, {"id": "22", "name": "Cy"},
                               {"id": "33", "name": "Di"}])",
                           12));
    s.social->CheckForNewFriends();
    s.Frames(3);
    EXPECT_EQ(s.gc->friend_count, 12);
    EXPECT_EQ(s.Sent(), (std::vector<std::string>{WebControl::kUpdateFriendCount,
                                                  WebControl::kFetchFriends}));
    EXPECT_EQ(s.gc->friend_list, (std::vector<std::string>{"x11x", "x22x", "x33x"}));

    // Total 0: logged, the friends list stays as it was.
    s.WriteProfile(Profile("[]", 0));
    s.social->CheckForNewFriends();
    s.Frames(3);
    EXPECT_TRUE(log.Contains("No Friends"));
    EXPECT_EQ(s.gc->friend_list.size(), 3u);
    // The queue of pictures is emptied even though the friends themselves are kept.
    EXPECT_TRUE(s.social->picFetchList.empty());
}

TEST_F(FacebookSTest, FriendsErrorsAndOfflineChecks) {
    OnlineScene s;
    s.WriteProfile(Profile(kTwoFriends, 2));
    LogIn(s);
    // Before the first user reply the check asks for the user record, not the friends.
    const size_t queries = s.socialSdk->queries.size();
    s.social->CheckForNewFriends();
    EXPECT_TRUE(s.web->fetching_user_data);
    // The single listing query is the log-in's own; this check added none.
    EXPECT_EQ(std::ranges::count(s.socialSdk->queries, "me/friends"), 1);
    EXPECT_GE(s.socialSdk->queries.size(), queries);
    // Offline the check defers itself.
    s.social->internet_verified = false;
    s.social->CheckForNewFriends();
    EXPECT_TRUE(s.social->check_for_new_friends_pending);
    // A check whose result is an error changes nothing.
    s.social->internet_verified = true;
    s.AnswerUserRequests();
    // The profile's total is 2, so a check that succeeded would raise this 1 to 2. A count that
    // stays at 1 shows the error was dropped.
    s.gc->friend_count = 1;
    s.socialSdk->failQueries = "timeout";
    s.social->CheckForNewFriends();
    s.Frames(3);
    EXPECT_EQ(s.gc->friend_count, 1);
    // A listing whose result is an error empties the lists of the listing, keeps the
    // friends and still fetches the user record.
    s.AnswerUserRequests();
    // Stale entries are put in so that the emptying can be seen.
    s.social->picFetchList = {"11"};
    s.gc->newFriendsList = {"11"};
    // The log-in's listing switched this off, and GetFriendInfo would not list again without it.
    s.gc->allow_fetch_friends = true;
    s.ClearSent();
    s.social->GetFriendInfo();
    s.Frames(3);
    EXPECT_TRUE(s.social->picFetchList.empty());
    EXPECT_TRUE(s.social->friendNamesDict.empty());
    EXPECT_TRUE(s.gc->newFriendsList.empty());
    EXPECT_EQ(s.gc->friend_list.size(), 2u);
    EXPECT_EQ(s.SentOf(WebControl::kFetchUserData), 1u);
}

TEST_F(FacebookSTest, EachFriendCountReplyGrantsOnlyItsOwnNewFriends) {
    OnlineScene s;
    s.Start();
    // Grants are measured from the scene's starting count, so the test does not depend on what
    // that is.
    const int32_t before = s.gc->suit_change_count;
    struct Case {
        const char* reply;
        int32_t granted;
        size_t listed;
    };
    // Each id stands between two x characters and is worth 10: x11xx22x holds 11 and 22 and grants
    // 20. The cases share one scene, so the listed sizes build up, 0, 2, 3, 4, while each grant
    // covers that reply's ids alone. In the last reply 44 pays 10 and abc pays nothing, for 40 in
    // all.
    const Case cases[] = {
        {"no new friends", 0, 0},  // no "x": nothing happens
        {"x11xx22x", 20, 2},
        {"x33x", 10, 3},       // the list keeps 11 and 22, who were paid for already
        {"x44xxabcx", 10, 4},  // a piece that is not a user id is left out
    };
    int32_t total = before;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        s.social->HandleUpdateFriendCountServer(c.reply);
        total += c.granted;
        EXPECT_EQ(s.gc->suit_change_count, total);
        EXPECT_EQ(s.gc->newFriendsList.size(), c.listed);
    }
    // Three replies granted something, yet page 36 is queued once: a page already waiting is not
    // added again.
    EXPECT_EQ(std::ranges::count(s.window->pending_popup_window, 36), 1);
    EXPECT_TRUE(log.Contains("not all digits"));
}

TEST_F(FacebookSTest, OverlappingPictureRefillsGiveEachFriendItsOwnPicture) {
    OnlineScene s;
    s.WriteProfile(Profile(R"([{"id": "11", "name": "Bo"}, {"id": "22", "name": "Cy"},
                               {"id": "33", "name": "Di"}, {"id": "44", "name": "Ed"}])",
                           4));
    LogIn(s);
    // Friend 44 is in the listing but not in the box, so its picture has to be fetched and kept
    // without a friend to hand it to.
    s.gc->friendsBox = {Friend("x11x"), Friend("x22x"), Friend("x33x")};  // 44 has not played
    s.gc->get_facebook_pics = true;  // as the friends reply handler does
    s.Frames(1);
    // A refill while the first picture is on its way starts no second walk.
    s.social->RetryProfilePics();
    s.social->RetryProfilePics();
    s.Frames(12);
    for (const FriendRef& f : s.gc->friendsBox) {
        ASSERT_NE(f->picture, nullptr) << f->fb_id;
        // Drops the first and last character: x11x has four, so two are taken from position 1,
        // giving 11.
        const std::string id = f->fb_id.substr(1, f->fb_id.size() - 2);
        EXPECT_EQ(f->picture->name(), "picture " + id);
        // The friend holds the very picture stored in pic_dict, not a second one.
        EXPECT_EQ(f->picture, s.gc->pic_dict.at(id));
    }
    EXPECT_EQ(s.gc->pic_dict.size(), 4u);
    EXPECT_TRUE(s.social->picFetchList.empty());
    for (const char* id : {"11", "22", "33", "44"}) {
        // A second walk running beside the first would ask for some id twice, so one query for
        // each id shows that the refills did not overlap.
        EXPECT_EQ(Count(s.socialSdk->queries,
                        std::string(id) + "/picture?type=square&height=128&width=128"),
                  1)
            << id;
    }
}

TEST_F(FacebookSTest, AFailedPictureIsDroppedUntilTheNextRefill) {
    OnlineScene s;
    s.WriteProfile(Profile(kTwoFriends, 2));
    LogIn(s);
    s.gc->friendsBox = {Friend("x11x"), Friend("x22x")};
    // Set after the log-in, so the name and the friends listing succeed and only the pictures
    // fail.
    s.socialSdk->failQueries = "no picture";
    s.social->GetFriendPics();
    s.Frames(5);
    // A failed id leaves the queue like a fetched one; were it kept, the walk would go on asking
    // for it.
    EXPECT_TRUE(s.social->picFetchList.empty());
    EXPECT_TRUE(s.gc->pic_dict.empty());
    s.socialSdk->failQueries.clear();
    s.social->RetryProfilePics();
    s.Frames(5);
    EXPECT_EQ(s.gc->pic_dict.size(), 2u);
}

TEST_F(FacebookSTest, TheProfilePageShowsTheOwnPictureAsItArrives) {
    OnlineScene s;
    s.WriteProfile(Profile(kTwoFriends, 2, true));
    s.Start();
    ProfileWindow& profile = *Main_References::control->profileWindowScript;
    // The page is opened before the connection is there, so the picture arrives while the page is
    // already up and has to be put on it then, not at its next opening.
    s.window->pending_window = 8;
    s.window->OpenWindow();
    s.Seconds(2);
    ASSERT_EQ(s.window->current_window, 8);
    ASSERT_NE(profile.profilePic, nullptr);
    EXPECT_NE(profile.profilePic->sprite, s.social->profile_pic);
    s.social->internet_verified = true;
    ASSERT_TRUE(s.RunUntil([&] { return s.gc->profile_picture_fetched; }));
    EXPECT_EQ(profile.profilePic->sprite, s.social->profile_pic);
}

TEST_F(FacebookSTest, SharesLinkTheTrophyPageOrTheInvitePage) {
    struct Case {
        int32_t type;
        int32_t count;  // of the shared grade
        const char* link;
    };
    // The "first" page belongs to one exact count of each grade: 1 diamond, 5 gold, 10 silver, 20
    // bronze. One more gives the ordinary page, so 5 gold links gold_first and 6 links gold. The
    // types tried outside 1 to 4 link the invite page.
    const Case cases[] = {
        {1, 1, "https://t.example/diamond_first.html"},
        {1, 2, "https://t.example/diamond.html"},
        {2, 5, "https://t.example/gold_first.html"},
        {2, 6, "https://t.example/gold.html"},
        {3, 10, "https://t.example/silver_first.html"},
        {3, 11, "https://t.example/silver.html"},
        {4, 20, "https://t.example/bronze_first.html"},
        {4, 21, "https://t.example/bronze.html"},
        {5, 0, "https://t.example/invite"},
        {9, 0, "https://t.example/invite"},
    };
    OnlineScene s;
    s.WriteProfile(Profile(kTwoFriends, 2));
    LogIn(s);
    // Trophy page names are appended directly, so the domain carries the closing slash; the invite
    // link is used as it stands.
    s.gc->gameData.share_domain = "https://t.example/";
    s.gc->gameData.share_url_friends = "https://t.example/invite";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        s.engine->share_type = c.type;
        // Only the shared grade gets a count, so reading another grade's count would pick the
        // wrong page.
        s.gc->trophies_diamond = c.type == 1 ? c.count : 0;
        s.gc->trophies_gold = c.type == 2 ? c.count : 0;
        s.gc->trophies_silver = c.type == 3 ? c.count : 0;
        s.gc->trophies_bronze = c.type == 4 ? c.count : 0;
        s.social->ShareToFacebook();
        ASSERT_TRUE(s.socialSdk->shareWaiting());
        EXPECT_EQ(s.socialSdk->shares.back().link, c.link);
        EXPECT_EQ(s.socialSdk->shares.back().toId, "123");
        // The fields are success, error text and post id. Each share is answered before the next
        // case starts, so none is left waiting.
        s.socialSdk->AnswerShare({true, "", ""});
        s.Frames(3);
    }
}

TEST_F(FacebookSTest, ShareResults) {
    OnlineScene s;
    s.WriteProfile(Profile(kTwoFriends, 2));
    LogIn(s);
    s.CloseWindow();
    s.gc->gameData.share_url_friends = "https://t.example/invite";

    // The invite share through the screen's button: the reward's date is kept.
    s.engine->share_type = 5;
    s.window->friendInviteFlashing = true;
    // Three days back, so the 0 expected below can come only from the share having stored a new
    // date.
    s.gc->last_shared_friends = UtcDateTime::Now() - TimeSpan::FromDays(3);
    s.social->ShareToFacebook();
    s.Frames(2);
    EXPECT_EQ(s.socialSdk->screen->rightCaption->text, "Share https://t.example/invite");
    EXPECT_EQ(s.scene.time().timeScale, 0.0f);
    s.Tap(s.socialSdk->screen->right);
    s.Frames(3);
    EXPECT_TRUE(log.Contains("ShareLink success!"));
    EXPECT_EQ(s.scene.time().timeScale, 1.0f);
    EXPECT_FALSE(s.window->friendInviteFlashing);
    EXPECT_EQ(s.gc->CalculateLastShareFriends(), 0);

    // A post id is only logged; cancelled or failed shares log the error.
    log.Clear();
    // The log has just been emptied, so the missing success line concerns this share and not the
    // one before.
    s.social->ShareToFacebook();
    s.socialSdk->AnswerShare({false, "", "post-77"});
    s.Frames(3);
    EXPECT_TRUE(log.Contains("post-77"));
    EXPECT_FALSE(log.Contains("ShareLink success!"));
    s.social->ShareToFacebook();
    s.Frames(2);
    s.Tap(s.socialSdk->screen->left);  // Cancel
    s.Frames(3);
    EXPECT_TRUE(log.Contains("ShareLink Error: "));
    s.social->ShareToFacebook();
    s.socialSdk->AnswerShare({false, "denied", ""});
    s.Frames(3);
    EXPECT_TRUE(log.Contains("ShareLink Error: denied"));
}

// Leaving the game and coming back (a pause and a resume) keeps it paused behind a screen
// of the stand-in that still waits for its answer: the game runs again only once the
// screen is answered.
TEST_F(FacebookSTest, AResumeKeepsTheGamePausedOnlyWhileAScreenStillWaits) {
    for (const bool share : {false, true}) {
        SCOPED_TRACE(share ? "share screen" : "log-in screen");
        OnlineScene s;
        Online(s);
        if (share) {
            // Passes a failed ASSERT inside LogIn on to this test, which would otherwise go on
            // without a log-in.
            ASSERT_NO_FATAL_FAILURE(LogIn(s));
            s.CloseWindow();
            s.engine->share_type = 5;
            s.social->ShareToFacebook();
        } else {
            s.social->FB_Login();
        }
        s.Frames(2);
        ASSERT_TRUE(s.socialSdk->screen->shown());
        ASSERT_EQ(s.scene.time().timeScale, 0.0f);
        // A resume that simply set the time scale back to 1 would let the game run behind the open
        // screen.
        s.scene.Pause();
        s.scene.Resume();
        s.Frames(2);
        EXPECT_EQ(s.scene.time().timeScale, 0.0f) << "the screen still waits";
        s.Tap(s.socialSdk->screen->left);  // "Cancel"
        s.Frames(2);
        EXPECT_FALSE(s.socialSdk->screen->shown());
        EXPECT_EQ(s.scene.time().timeScale, 1.0f);
    }
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// A social SDK that answers with whatever the test gives it; answers wait for Flush.
class HostileSdk : public SocialSdk {
  public:
    std::string userId;
    nlohmann::json friends;
    std::vector<std::string> queries;
    std::vector<std::function<void()>> pending;

    bool IsInitialized() const override { return true; }
    bool IsLoggedIn() const override { return loggedIn; }
    // Even the initialisation's callback is queued, so nothing in this SDK calls back from inside
    // the call that asked.
    void Init(InitDone done, GameShown) override {
        if (done) pending.push_back(done);
    }
    void ActivateApp() override {}
    // Hands out userId whether or not anyone is logged in; the caller has to judge the id itself.
    std::optional<SocialAccessToken> CurrentAccessToken() const override {
        return SocialAccessToken{userId, {}};
    }
    void LogInWithReadPermissions(std::vector<std::string>,
                                  std::function<void(const SocialLoginResult&)> done) override {
        // The logged-in state changes at once while the callback waits for Flush, so in between
        // the SDK already counts as logged in.
        loggedIn = true;
        pending.push_back([done] { done({}); });
    }
    // The answer is built when the query is made, so friends must be set before the listing is
    // asked for. Paths other than the two below get an empty result.
    void GraphQuery(std::string path, std::function<void(const SocialGraphResult&)> done) override {
        queries.push_back(path);
        SocialGraphResult r;
        if (path == "me/friends") r.dictionary = friends;
        if (path == "/me?fields=first_name") r.dictionary = {{"first_name", "Mal"}};
        pending.push_back([done, r] { done(r); });
    }
    void FeedShare(SocialFeedShare, std::function<void(const SocialShareResult&)>) override {}
    void Flush() {
        // The callbacks may make new queries, which add to pending. Moving the list out first
        // keeps the loop's iterators valid and leaves those new answers for the next Flush, so one
        // Flush is one round of replies.
        auto due = std::move(pending);
        pending.clear();
        for (auto& f : due) f();
    }
    bool loggedIn = false;
};

TEST_F(FacebookSTest, IdsThatAreNotAllDigitsNeverReachAGraphPathOrTheSocialId) {
    OnlineScene s;
    s.Start();
    HostileSdk sdk;
    s.social->sdk = &sdk;               // an SDK that hands out what a real network might
    s.web->first_fetch_success = true;  // so the start-up asks for no user record
    s.social->internet_verified = true;
    s.window->WindowHelp(44);
    s.Seconds(2);

    sdk.userId = "12/../me";
    s.social->FB_Login();
    sdk.Flush();
    // An id with anything but digits in it is refused before it becomes a token, and the log-in
    // ends as a cancelled one.
    EXPECT_TRUE(s.gc->fb_token.empty());
    EXPECT_TRUE(log.Contains("User cancelled login"));

    sdk.userId = "12";
    // The refused attempt left the SDK logged in, and FB_Login then asks only for the profile;
    // clearing this makes the second attempt a full log-in.
    sdk.loggedIn = false;
    sdk.friends = {
        {"data",
         {{{"id", "5/picture?fields=email"}, {"name", "Eve"}}, {{"id", "7"}, {"name", "Gus"}}}},
        {"summary", {{"total_count", 2}}}};
    s.social->FB_Login();
    // Each reply may bring the next query, which waits for the round after. Four rounds carry the
    // log-in through the name to the friends listing.
    for (int i = 0; i < 4; ++i) sdk.Flush();
    EXPECT_EQ(s.gc->fb_token, "x12x");
    // The friend whose id continues into a path is left out, and the one after it is still taken.
    EXPECT_EQ(s.gc->friend_list, std::vector<std::string>{"x7x"});
    s.social->GetFriendPics();
    sdk.Flush();
    EXPECT_EQ(sdk.queries.back(), "7/picture?type=square&height=128&width=128");
    // The word occurs only in the refused friend's id, so finding it in any query would mean that
    // id had reached a graph path.
    EXPECT_TRUE(std::ranges::none_of(
        sdk.queries, [](const std::string& q) { return q.find("email") != std::string::npos; }));
    // Locals are destroyed in reverse order, so sdk goes before the scene; the scene must not be
    // left pointing at it.
    s.social->sdk = s.socialSdk;
}

}  // namespace
}  // namespace tw
