/*
 * Fills one row of the friends board and opens the profile behind it. SetData resets the figures,
 * writes the name and picture, then chooses all-time or current-season figures by the player
 * state's rank_type. It also keeps the person's id in playerId, which ButtonViewProfile later
 * hands to the main window along with the request to change windows.
 */
#include "windows/rank_scroller_cell_view.h"

#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/help/number_text.h"
#include "windows/main_window.h"
#include "windows/rank_scroller_controller.h"

namespace tw {
namespace {

void SetText(Text* t, const std::string& s) {
    if (t != nullptr) t->text = s;
}

}  // namespace

void RankScrollerCellView::SetData(const RankRowData& row) {
    // A recycled row never keeps another person's figures.
    for (Text* t : {trophiesDiamond, trophiesGold, trophiesSilver, trophiesBronze}) SetText(t, "0");
    SetText(ratingText, "Rating: 0");
    SetText(gamesplayedText, "Played: 0");
    if (row.friendData == nullptr) return;
    const FriendData& f = *row.friendData;
    const GameControl* player = GameControl::control;
    SetText(name, f.fb_name);
    if (profilePic != nullptr) {
        const FacebookS* social = FacebookS::controls;
        profilePic->sprite = f.picture != nullptr ? f.picture
                             : social != nullptr  ? social->profile_pic_missing
                                                  : nullptr;
    }
    // 1 selects the all-time figures and 2 the current season's; with another value, or no player
    // state, the zeros stay.
    if (player != nullptr && player->rank_type == 1) {
        SetText(trophiesDiamond, std::to_string(f.trophies_diamond));
        SetText(trophiesGold, std::to_string(f.trophies_gold));
        SetText(trophiesSilver, std::to_string(f.trophies_silver));
        SetText(trophiesBronze, std::to_string(f.trophies_bronze));
        SetText(ratingText, "Rating: " + GroupedNumber(f.rating));
        SetText(gamesplayedText, "Played: " + GroupedNumber(f.games_played));
    } else if (player != nullptr && player->rank_type == 2 &&
               player->gameData.rating_version == f.rating_version) {
        // Reached only when the friend's rating_version equals the player's, so figures from
        // another version are not passed off as current; such a row keeps its zeros.
        SetText(trophiesDiamond, std::to_string(f.trophies_diamond_current));
        SetText(trophiesGold, std::to_string(f.trophies_gold_current));
        SetText(trophiesSilver, std::to_string(f.trophies_silver_current));
        SetText(trophiesBronze, std::to_string(f.trophies_bronze_current));
        SetText(ratingText, "Rating: " + GroupedNumber(f.rating_current));
        SetText(gamesplayedText, "Played: " + GroupedNumber(f.games_played_current));
    }
    playerId = f.fb_id;
    const Main_References* refs = Main_References::control;
    if (background != nullptr && refs != nullptr) {
        // Assigned on both outcomes, because a reused view may have been the player's own green
        // row before.
        background->sprite = player != nullptr && f.fb_id == player->fb_token
                                 ? refs->sliderBackgroundGreen
                                 : refs->sliderBackgroundGray;
    }
    if (buttonProfile != nullptr) buttonProfile->interactable = true;
}

void RankScrollerCellView::ButtonViewProfile() {
    MainWindow* window =
        Main_References::control ? Main_References::control->mainWindowScript : nullptr;
    if (window == nullptr) return;
    // The flag, the id and the target window 8, the profile, are all set before HideOrMoveOut, so
    // the request is complete when the current window starts to leave.
    window->viewing_friend_profile = true;
    window->player_id = playerId;
    window->pending_window = 8;
    window->HideOrMoveOut();
}

}  // namespace tw
