/*
 * Shows one player's profile, the user's own or a friend's, and flips its statistics between
 * all-time and current-season figures. SetProfileData picks the record into playerData,
 * RefreshProfile fills the widgets through UpdateInfo or falls back to ShowUnknownProfile, and the
 * trophy scroller reloads from profileTrophyList last. The season buttons set rating_current,
 * which selects the figures, and start AnimateStatsChange, which calls RefreshProfile again
 * halfway through the flip. While animating_stats is set, the buttons are ignored.
 */
#include "windows/profile_window.h"

#include <cmath>

#include "platform/core/scene.h"
#include "platform/data/json_record.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/sound_controller.h"
#include "windows/help/number_text.h"
#include "windows/main_window.h"
#include "windows/profile_scroller_controller.h"

namespace tw {
namespace {

void SetText(Text* text, const std::string& s) {
    if (text != nullptr) text->text = s;
}

void SetActive(SceneObject* o, bool active) {
    if (o != nullptr) o->SetActive(active);
}

}  // namespace

// A window that is already registered is kept; this one registers only when the place is free.
void ProfileWindow::Started() {
    if (Main_References::control != nullptr &&
        Main_References::control->profileWindowScript == nullptr)
        Main_References::control->profileWindowScript = this;
}

void ProfileWindow::SetProfileData(const std::string& socialId) {
    const GameControl* player = GameControl::control;
    if (player == nullptr) return;
    if (socialId == player->fb_token) {
        playerData = player->BuildPlayerData();
    } else {
        // A friend's id: the last record with it; an id that matches nobody shows the
        // placeholders rather than whoever was shown before.
        playerData = nullptr;
        for (const FriendRef& f : player->friendsBox) {
            if (f != nullptr && f->fb_id == socialId) playerData = f;
        }
    }
    // All three panels go off first, because the refresh only switches on the one that applies and
    // does not hide the others. Without this, a panel from the previous profile would stay up.
    SetActive(noTrophiesYet, false);
    SetActive(profileScroller, false);
    SetActive(notLoggedIn, false);
    RefreshProfile();
    // Must follow RefreshProfile: the controller copies its rows from profileTrophyList, which has
    // just been rebuilt or cleared.
    if (Main_References::control != nullptr && Main_References::control->profileScrollerController)
        Main_References::control->profileScrollerController->SetData();
}

void ProfileWindow::RefreshProfile() {
    const FacebookS* social = FacebookS::controls;
    // An id that matched nobody leaves playerData null and so ends in the same placeholders as a
    // missing log-in.
    if (social != nullptr && social->IsLoggedIn() && playerData != nullptr) {
        UpdateInfo();
    } else {
        ShowUnknownProfile();
    }
}

void ProfileWindow::UpdateInfo() {
    if (playerData == nullptr) return;
    const FriendData& d = *playerData;
    const GameControl* player = GameControl::control;
    MainWindow* window =
        Main_References::control ? Main_References::control->mainWindowScript : nullptr;
    if (window != nullptr) window->SetProfileBannerText(d.fb_name);
    if (profilePic != nullptr) {
        const FacebookS* social = FacebookS::controls;
        // The person's own picture comes first, then the stock one, then none; assigning in each
        // case keeps the previous person's picture from staying.
        profilePic->sprite = d.picture != nullptr ? d.picture
                             : social != nullptr  ? social->profile_pic_missing
                                                  : nullptr;
    }
    SetText(textRating, GroupedNumber(rating_current ? d.rating_current : d.rating));
    SetText(textGamesPlayed,
            GroupedNumber(rating_current ? d.games_played_current : d.games_played));
    SetText(textDiamondTrophies,
            std::to_string(rating_current ? d.trophies_diamond_current : d.trophies_diamond));
    SetText(textGoldTrophies,
            std::to_string(rating_current ? d.trophies_gold_current : d.trophies_gold));
    SetText(textSilverTrophies,
            std::to_string(rating_current ? d.trophies_silver_current : d.trophies_silver));
    SetText(textBronzeTrophies,
            std::to_string(rating_current ? d.trophies_bronze_current : d.trophies_bronze));
    // Emptied first because the flip refreshes the same record again, which would otherwise append
    // every trophy a second time.
    profileTrophyList.clear();
    if (!d.trophyJson.empty()) {
        // A malformed text gives no records and a log line; the window still opens.
        for (TrophyInfo& t : ReadJsonArray<TrophyInfo>(d.trophyJson))
            profileTrophyList.push_back(std::make_shared<TrophyInfo>(std::move(t)));
    }
    SetText(textButtonCurrent, player != nullptr && player->first_time_server_fetch
                                   ? player->CurrentSeasonString()
                                   : "Current");
    if (!d.trophyJson.empty()) {
        SetActive(profileScroller, true);
    } else {
        ShowNoTrophiesText(d);
        SetActive(noTrophiesYet, true);
        // The button appears only on the user's own empty profile; a friend's shows the text
        // alone.
        SetActive(noTrophiesButton, player != nullptr && d.fb_id == player->fb_token);
    }
}

void ProfileWindow::ShowNoTrophiesText(const FriendData& d) {
    // The list holds diamonds and season trophies as the game server last sent them; the
    // counts above are the player's own, medals included, and a diamond counted here may
    // not have reached the server yet.
    const int32_t diamonds = rating_current ? d.trophies_diamond_current : d.trophies_diamond;
    const int32_t all = diamonds + (rating_current ? d.trophies_gold_current : d.trophies_gold) +
                        (rating_current ? d.trophies_silver_current : d.trophies_silver) +
                        (rating_current ? d.trophies_bronze_current : d.trophies_bronze);
    std::string text;
    // The total includes the diamonds, so the second branch is reached only with no diamonds and
    // some medals. With 0 diamonds, 2 gold and 1 silver, all is 3 and the medals text is chosen.
    if (diamonds > 0) {
        text = "Diamonds are listed here once the game server has them.";
    } else if (all > 0) {
        text =
            "Medals are counted above; diamonds and season trophies are listed here. Finish "
            "a game with one pile left to earn a diamond.";
    } else if (rating_current) {
        text = "No trophies this season yet. Finish a game with one pile left to earn a diamond.";
    } else {
        text = "No trophies yet. Finish a game with one pile left to earn a diamond.";
    }
    SetText(textNoTrophies, text);
}

void ProfileWindow::ShowUnknownProfile() {
    MainWindow* window =
        Main_References::control ? Main_References::control->mainWindowScript : nullptr;
    if (window != nullptr) window->SetProfileBannerText("? ? ?");
    if (profilePic != nullptr && FacebookS::controls != nullptr)
        profilePic->sprite = FacebookS::controls->profile_pic_missing;
    for (Text* t : {textGamesPlayed, textRating, textDiamondTrophies, textGoldTrophies,
                    textSilverTrophies, textBronzeTrophies}) {
        SetText(t, "?");
    }
    SetText(textButtonCurrent, "Current");
    // Leaves nothing for the scroller reload in SetProfileData to show from an earlier profile.
    profileTrophyList.clear();
    // Where nobody can log in, the profile does not ask for a log-in.
    SetText(textNotLoggedIn, MainWindow::LogInOffered()
                                 ? "Log in to see your profile, your trophies and your friends."
                                 : "Online play is not set up here: your trophies are kept on "
                                   "this device.");
    SetActive(notLoggedIn, true);
}

void ProfileWindow::ButtonProfileAllTime() {
    // A press during a flip is dropped, since a second routine would scale the same panels.
    if (animating_stats) return;
    rating_current = false;
    UpdateSeasonButtons();
    StartRoutine(AnimateStatsChange());
}

void ProfileWindow::ButtonProfileCurrent() {
    if (animating_stats) return;
    rating_current = true;
    // The button colours change at once; the figures wait for the refresh inside the flip.
    UpdateSeasonButtons();
    StartRoutine(AnimateStatsChange());
}

void ProfileWindow::UpdateSeasonButtons() {
    const Main_References* refs = Main_References::control;
    if (refs == nullptr) return;
    if (iconButtonCurrent != nullptr)
        iconButtonCurrent->sprite =
            rating_current ? refs->sliderBackgroundYellow : refs->sliderBackgroundGray;
    if (iconButtonAllTime != nullptr)
        iconButtonAllTime->sprite =
            rating_current ? refs->sliderBackgroundGray : refs->sliderBackgroundYellow;
}

void ProfileWindow::TurnStats(float degrees) {
    // The panels turn about the horizontal axis; drawn flat, a turn shows as the panel's
    // height shrinking by the cosine of the angle.
    const float s = std::fabs(std::cos(degrees * 3.14159265f / 180.0f));
    for (SceneObject* o : medalStatsBackgrounds) {
        if (o != nullptr) o->localScale.y = s;
    }
}

Routine ProfileWindow::AnimateStatsChange() {
    if (SoundController* sound = SoundController::Instance(scene())) sound->Play_MoveFinish();
    animating_stats = true;
    co_await Main_References::control->endOfFrame;
    // Start and end angle of each phase. A phase lasts about 0.15 seconds, the whole flip about
    // 0.6, and by the cosine in TurnStats the panels shrink, grow, shrink and grow.
    const float turns[4][2] = {{0, 90}, {90, 180}, {180, 90}, {90, 0}};
    for (int phase = 0; phase < 4; ++phase) {
        // The icons go and return at 90 degrees, when the panels have almost no height and the
        // switch hardly shows. The new figures are written at 180 degrees, while the icons are
        // still hidden.
        if (phase == 1) {
            for (SceneObject* o : medalIcons) SetActive(o, false);
        } else if (phase == 2) {
            RefreshProfile();
        } else if (phase == 3) {
            for (SceneObject* o : medalIcons) SetActive(o, true);
        }
        // The end angle is not drawn here; the next phase begins on that same angle.
        for (float t = 0; t < 1; t += scene().time().deltaTime / 0.15f) {
            TurnStats(turns[phase][0] + (turns[phase][1] - turns[phase][0]) * t);
            co_await NextFrame{};
        }
    }
    // The last frame may stop short of 0 degrees, so the panels are put back to exact full height
    // before the buttons work again.
    TurnStats(0);
    animating_stats = false;
}

}  // namespace tw
