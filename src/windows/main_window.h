#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/routine.h"
#include "platform/render/sprite.h"
#include "state/gui_panel.h"

namespace tw {

class Button;
class Canvas;
class Engine;
class GameControl;
class Image;
class PanelAnimator;
class SceneObject;
class ShopArrowAnim;
class Slider;
class SoundController;
class Text;
class Toggle;
class UrlOpener;

// The one modal window of the game: a sliding panel with a frame (m_Window1), a banner,
// a close button and thirteen numbered sub-windows; sub-window 9 shows one of 56
// numbered help pages. Everything modal goes through it: directly, after the current
// content has left, or through the popup queue, which waits for a full close.
//
// Its operations live in several files by concern: main_window.cpp (start-up,
// sub-windows, sounds, the log-in button background), main_window_open.cpp (opening
// and moving in), main_window_close.cpp (closing, the return paths, the full close),
// main_window_popups.cpp (the queue and the popups' routing), main_window_new_game.cpp
// (the new-game confirmation), main_window_menu.cpp (the menu and its links),
// main_window_settings.cpp (the settings page), and in help/ the pages
// (help_pages.cpp: table, sequences, tips; main_window_help.cpp: setting a page up and
// its texts; main_window_cycles.cpp: the animated illustrations).
class MainWindow : public GUIPanel {
  public:
    static constexpr int32_t kSubWindowCount = 13;
    static constexpr int32_t kHelpPageCount = 56;
    static constexpr float kLoginStrip = 66;  // the frame's foot that holds the log-in button

    // --- Window machinery; scene references are set in the scene ---
    PanelAnimator* m_Window1 = nullptr;        // the inner frame; moved alone on a switch
    Canvas* mainCanvas = nullptr;              // enabled while shown
    std::vector<SceneObject*> subWindows;      // element i is sub-window i + 1
    std::vector<SceneObject*> helpSubWindows;  // element i is page i + 1
    std::vector<Button*> plusMinusButtons;     // the settings' plus and minus buttons
    Button* buttonClose = nullptr;
    SceneObject* windowRect = nullptr;  // the frame's rectangle; sized to each sub-window
    Text* bannerText = nullptr;
    Image* bannerImage = nullptr;
    PanelAnimator* buttonLoginFacebookBackground = nullptr;
    SceneObject* toggleHolder = nullptr;            // the settings' toggles
    SceneObject* friendInviteBackground = nullptr;  // the friends board's invite panel
    SceneObject* rankingList = nullptr;             // the friends board's list

    bool window_is_active = false;
    bool window_closed = false;
    int32_t pending_window = 0;
    std::vector<int32_t> pending_popup_window;  // help pages, first in first out
    bool switching_window = false;
    int32_t help_window = 0;
    int32_t rank_window = 0;
    int32_t current_window = 0;
    int32_t current_help_window = 0;
    int32_t pending_window_server = 0;
    bool game_restart_pending = false;
    bool home_page_facebook_login = false;
    int32_t window_login_clicked = 0;
    int32_t help_window_login_clicked = 0;
    int32_t pending_window_login = 0;
    int32_t pending_help_window_login = 0;
    bool viewing_friend_profile = false;
    std::string player_id;  // whose profile sub-window 8 shows
    bool shop_arrow_animation = false;
    bool window7Cycling = false;
    bool window13Cycling = false;
    bool window48Cycling = false;
    bool window49Cycling = false;
    bool newGameWindowIconSpinning = false;
    bool friendInviteFlashing = false;
    bool shopAnimFlashing = false;
    bool continue_without_internet = false;
    bool help_cards_shown = false;
    bool settings_changed = false;
    bool no_trophies_from_profile = false;
    bool skip_ranking_return = false;
    bool tips_mode = false;
    bool login_background_on = false;
    int32_t reward_kind = 0;  // the advert reward shown on page 31

    // --- Shared elements of the help pages ---
    Button* buttonOkHelp = nullptr;
    Text* helpWindowOkButtonText = nullptr;
    SceneObject* buttonOkTips = nullptr;  // the tip pair: left closes, right goes on
    Text* textButtonTipsOk = nullptr;
    Text* textButtonTipsNext = nullptr;

    // --- Page-specific elements ---
    std::vector<Image*> window7Images;
    SceneObject* window13CardRect = nullptr;
    SceneObject* window13HandRect = nullptr;
    SceneObject* window13TargetRect = nullptr;
    Image* helpCard1 = nullptr;
    Image* helpCard2 = nullptr;
    Image* helpCard3 = nullptr;
    Image* helpCard4 = nullptr;
    std::vector<SceneObject*> window48Pile1;  // element 0 is the top card
    std::vector<SceneObject*> window48Pile2;
    Image* imageCheckMark48 = nullptr;
    std::array<Image*, 2> window49Images{};
    // The pages' drawn cards with their face numbers, shown in the colours of the board.
    std::vector<std::pair<Image*, int32_t>> helpPageCards;
    Text* textNoFriends = nullptr;
    Text* textFakeSuitChangeCount37 = nullptr;
    Text* textCardsRemainingHelp37 = nullptr;
    Image* nextCardImage37 = nullptr;
    Text* textRatingHelp39 = nullptr;
    Text* textGlobalScoreHelp40 = nullptr;
    Text* textGlobalScoreHelp402 = nullptr;
    Slider* sliderRankMoreInfo = nullptr;
    Text* textFriendsReminder42 = nullptr;
    Text* textEmail43 = nullptr;
    Text* textAdButtonInfo54 = nullptr;
    Text* textNotRanked = nullptr;
    Image* iconNewFriend36 = nullptr;
    Image* iconNewFriendFrame36 = nullptr;
    std::array<Text*, 4> trophyValuesText{};
    Text* noSuitChangesTextFree = nullptr;
    Text* noSuitChangesTextVideo = nullptr;  // what the free ones are for: a video
    Text* noSuitChangesTextInvite = nullptr;
    Text* textLoggedIn28 = nullptr;  // what the log-in brings in this setup
    Text* textLogIn17 = nullptr;     // what a log-in brings in this setup
    Text* textOnline30 = nullptr;    // why the online part cannot be reached
    Text* textServer53 = nullptr;    // why the game server gave nothing
    Text* textAdRewardCount = nullptr;
    Text* textAdRewardMessage = nullptr;
    Text* textNewGameWindow = nullptr;
    SceneObject* newGameWindowIcon = nullptr;

    // --- Opening (main_window_open.cpp) ---
    void WindowHelp(int32_t page);
    void OpenWindow();
    void ActivateWindow();
    void ShowOrMoveIn();
    void WindowMovingInStart();
    void WindowMovedIn();  // the frame has moved in (bound in the scene)

    // --- Closing (main_window_close.cpp) ---
    void HideOrMoveOut();
    void Clicked();  // the OK handler
    void ButtonClose();
    void ButtonContinueNoInternet();
    void HideWindow();
    Routine DelayedHide();
    void WindowMovingOutStart();
    void WindowClosed();         // the frame has moved out (bound in the scene)
    void CloseButtonMovedOut();  // the close button has moved out (bound in the scene)

    // --- Queue and popups' routing (main_window_popups.cpp) ---
    // Help page `page`: at once when the window is closed, else after the current content
    // has left.
    void WindowHelpNext(int32_t page);
    void CheckForExtraPopupWindows();
    // Takes out of the queue the pages that ask for what is not offered here: a log-in
    // (17, 44), a share (42) or a store rating (56).
    void DropPopupsNotOffered();
    void InvokeReminderWindowLoggedIn(int32_t page);
    void InvokeReminderWindowNotLoggedIn(int32_t page);
    void LoginSuccess();
    void WindowNoInternet();
    void WindowFailedLogin();
    void WindowAdReward(int32_t kind);
    void WindowHelpInternet();
    void PopupNoInternet();
    void WindowRetryInternet();
    void PopupDiamondTrophy();
    void PopupMinorTrophy(int32_t kind);
    void InvokeFirstMedalWindow(int32_t grade);
    // After a friend-count reply that granted suit changes for `granted` new friends, the
    // last entries of the player's newFriendsList.
    void InvokeNewFriendsWindow(int32_t granted);
    std::vector<std::string> newFriendsAnnounced;  // the friends page 36 announces

    // --- The connection window's banner (main_window_connection.cpp) ---
    // InternetRetry::kBannerRestored: green "Internet Restored!"; kBannerSaving: green
    // "Saving..." (the connection never went away); any other: red "No Internet!".
    void UpdateInternetRetryWindow(int32_t state);
    // The longer restored title is set smaller; this gives the banner its title size back.
    void RestoreBannerTitleSize();
    int32_t bannerTitleSize = 0;  // the title size while the restored title is shown, else 0
    // The connection window has closed (in full or for another page): its routine ends and
    // its flags clear before whatever follows opens.
    void EndConnectionWindow();
    // The page that says why a logged-in player's request to the game server came to
    // nothing: 53 when no game server is set up (the page then says so) or it did not
    // answer, 30 without a verified connection.
    int32_t ServerTroublePage() const;
    // The page for a player who is not logged in: 17 asks for a log-in; where none is set
    // up, 30 says that online play is not set up here.
    int32_t LogInPage() const;
    // Whether a log-in is set up here, and whether a game server is.
    static bool LogInOffered();
    static bool GameServerSetUp();

    // --- Sub-windows and helpers (main_window.cpp) ---
    void SetSubWindows(int32_t n);
    void UpdateLoginButtonBackground(int32_t subWindow, int32_t page);
    void EnableInteractableButtons();
    void DisableInteractableButtons();
    void InvokeWindowSoundIn();
    void InvokeWindowSoundOut();

    // --- Help pages (help/main_window_help.cpp) ---
    void SetHelpSubWindows(int32_t page);
    void SetHelpPageTexts(int32_t page);
    void SetHelpPageColors(int32_t page);
    void SetTipButtonTexts();
    void SetHelpCardImages(int32_t which);
    void AdvanceHelpSequence();
    void InvokeHelpWindowSound();
    // The texts a page fills when it moves in.
    void FillHelpPageOnMoveIn(int32_t page);
    // The tips buttons and the pair's right button.
    void ButtonGeneralTips();
    void ButtonSuitChangeTips();
    void ButtonMoreTips();

    // --- New game (main_window_new_game.cpp) ---
    // The menu's New Game: the restart, as the replay icon makes it.
    void ButtonMenuNewGame();
    // The confirmation of page 32: shows a due video advert first, else starts the new game
    // once the window has closed.
    void ButtonNewGame();

    // --- Page illustrations (help/main_window_cycles.cpp) ---
    Routine Window7Cycle();
    Routine Window13Cycle();
    Routine Window48Cycle();
    Routine Window49Cycle();
    Routine StartNewGameWindowIconSpinning();

    // --- Calls passed on to pages not built yet are recorded here, so that the window's
    // calls can be checked; no such call is left.
    std::vector<std::string> laterCalls;  // stand-in record

    // --- The menu and the links out of the game (main_window_menu.cpp) ---
    // Opens the store, mail and contact links; set in the scene. A scene given no opener
    // (tests) has one that only records the addresses, held in ownUrlOpener.
    UrlOpener* urlOpener = nullptr;
    std::shared_ptr<UrlOpener> ownUrlOpener;
    std::string packageIdentifier = "org.tarnwick.solitaire";  // the game's store identifier
    void ButtonMenu();
    void ButtonSettings();
    void ButtonProfile();
    void ButtonShop();
    void ButtonTips();
    void ButtonRate();
    void ButtonCredits();
    void ButtonSaveBatteryInfo();
    void ButtonNoTrophies();
    void ButtonDiamondTrophy();
    void ButtonTrophyInfo();
    // Enters or leaves the suit-change mode, or tells why it cannot be entered.
    void ButtonSuitChange();
    void ButtonSelectSuit(int32_t suit);
    void ButtonAddSuitChange(int32_t unused);
    void ButtonRateAndroid();
    void ButtonEmail();
    void ButtonContactUs();
    // The friend invite's share; logged out, the log-in page answers.
    void ShareGame();
    void DisableFacebookButton();
    // The link controls are offered only while the game data gives them an address the
    // opener takes (empty by default); refreshed whenever the window moves in.
    Button* buttonEmail = nullptr;
    Button* buttonContactUs = nullptr;
    std::vector<Button*> shareButtons;  // the invite's share buttons of the menu, board, shop
    // The developer controls of the menu; shown only by the --developer switch.
    SceneObject* developerControls = nullptr;
    // A developer control: sends the game's practice string with the difficulty.
    void ButtonSavePracticeString(int32_t difficulty);
    Button* buttonRate = nullptr;    // the menu's Rate Us: only while the store link opens
    Button* buttonAdvert = nullptr;  // the shop's Watch A Video: only where adverts are set up
    static bool EmailOffered();
    static bool ContactOffered();
    // Sharing needs a link and the social log-in.
    static bool ShareOffered();
    bool RateOffered() const;
    std::string StoreAddress() const;
    static bool VideoOffered();
    void UpdateLinkButtons();
    std::string FetchRandomSharePhrase() const;

    // --- The settings page (main_window_settings.cpp) ---
    Slider* musicSlider = nullptr;  // scene references
    Slider* soundSlider = nullptr;
    Slider* speedSlider = nullptr;
    Toggle* assistArrowsToggle = nullptr;
    Toggle* assistColorsToggle = nullptr;
    Toggle* saveBatteryToggle = nullptr;
    void LoadSettings();
    void UpdateMusicVolume();
    void UpdateSoundVolume();
    void UpdateSpeedVolume();
    // 1 raises the slider by one step, any other value lowers it.
    void IncrementMusicVolume(int32_t direction);
    void IncrementSoundVolume(int32_t direction);
    void IncrementSpeedVolume(int32_t direction);
    void UpdateAssistArrows();
    void UpdateAssistColors();
    void UpdateSaveBattery();

    // --- The season ranking's opener and more-info page (main_window_rankings.cpp) ---
    void ButtonRankings();
    Routine CheckForUpdateRankings();
    void ButtonRankingsFinal();
    void ButtonMoreInfoRanked();
    void WindowRanked(int32_t n);
    void SetRankedBannerText(int32_t n);
    void SetProfileBannerText(const std::string& text);

    // --- The friends board: opener, mode buttons, header (main_window_friends.cpp) ---
    int32_t friend_window = 0;                 // 0 all-time, 1 current season
    std::vector<SceneObject*> rankSubWindows;  // element i is rank sub-window i + 1
    Text* noFriendsMessage = nullptr;
    Text* seasonalComingSoonMessage = nullptr;
    Text* textButtonFriendCurrent = nullptr;
    Image* buttonImageAllTime = nullptr;
    Image* buttonImageCurrent = nullptr;
    SpriteRef buttonActive, buttonInactive;
    Text* textPositionFriends = nullptr;
    Image* positionFriendsBackground = nullptr;
    void ButtonFriends();
    Routine CheckForUpdateFriends();
    void ButtonFriendsFinal();
    void ButtonFriendsCurrent();
    void ButtonFriendsAllTime();
    void SetRankSubWindows(int32_t n);
    void UpdateFriendsWindow();
    void SetFriendWindow(int32_t mode);

    // --- Getting more suit changes and the invite (main_window_shop.cpp) ---
    Text* textSuitChangesCount = nullptr;
    Image* getMoreSuitChangesCountBackground = nullptr;
    Image* getMoreSuitChangesFace1 = nullptr;
    Image* getMoreSuitChangesFace2 = nullptr;
    std::vector<ShopArrowAnim*> shopArrowAnimList;
    int32_t current_shop_arrow = 0;
    Image* friendInviteBackgroundImage = nullptr;
    Text* textSharePhrase = nullptr;        // the share offer's reward
    Text* textVideoReward = nullptr;        // the video offer's reward
    SceneObject* shopArrowVideo = nullptr;  // the arrows that point at the two offers
    SceneObject* shopArrowShare = nullptr;
    void UpdateGetMoreSuitChangesWindow();
    void ButtonAdButtonInfo();
    void StartShopArrows();
    void StartNextShopArrow();
    Routine FriendInviteAnim();

    // --- Reward popups' content (main_window_popups.cpp) ---
    Text* comboWindowText = nullptr;
    Text* comboWindowSuitChangeText = nullptr;
    Text* minorTrophyText = nullptr;
    Text* minorTrophyText2 = nullptr;
    Image* minorTrophyImage = nullptr;
    Image* firstMedalImage = nullptr;
    Text* textFirstMedalPoints20 = nullptr;
    Text* textNewFriends = nullptr;
    Text* textNewFriendsBonusCount = nullptr;
    Text* textRolledOver46 = nullptr;
    Image* imageRolledOver46 = nullptr;
    // The combo reward popup; ends when the window has fully closed.
    Routine PopupComboWindow();
    void WindowRolledOver(int32_t season);

  protected:
    // The main window's own creation step is empty: the panel speed is the scene's.
    void Created() override {}
    void Started() override;
    void Destroyed() override;

  private:
    bool rankings_opener_running_ = false;  // the ranking opener waits for the server
    bool friends_opener_running_ = false;   // the friends opener waits for the server
    int32_t friend_invite_run_ = 0;         // the invite flashing that may go on
    bool continuing_arrow_chain_ = false;   // a new pass of the arrows' own chain
    bool restart_on_close_ = false;         // the menu's New Game restarts after the close
    RoutineRef shop_arrow_routine_;
    ShopArrowAnim* shop_arrow_moving_ = nullptr;
    void SwitchFriendsMode(int32_t mode);
    void StartArrow(int32_t index);
    // The first arrow from `from` on that shows (its offer can be taken), or -1.
    int32_t NextShownArrow(int32_t from) const;
    // Sub-window n is what the shown window shows.
    bool SubWindowShown(int32_t n) const;
    SoundController* Sound() const;
    Engine* TheEngine() const;
    // The frame is moving in or out: the window's buttons ignore presses meanwhile.
    bool WindowMoving() const;
    // The window has fully closed: the next queued page, or back to the game.
    void FullClose();
    // The content shown leaves: where it leads back to when `free` (nothing was asked
    // for), and what its leaving ends either way.
    void TakeReturnPath(bool free);
    // The content shown is leaving: its arrows, flashing and list updates stop.
    void StopContentRuns();
    // The taps the window took while it moved, unless the engine holds them.
    void GiveClicksBack();
    // Pages 37 and 39 and the first medal (20) point the hint arrow at the header; leaving
    // them stops it.
    void StopPageHintArrow();
    // The banner's title, its size lowered until it fits the banner.
    void SetBannerTitle(const std::string& title);
    // Sizes the frame to the content shown, with room for the log-in button at its foot
    // while that shows, and places the banner and the close button on its top edge.
    void LayoutFrame(SceneObject& content);
};

}  // namespace tw
