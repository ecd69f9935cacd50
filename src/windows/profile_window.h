#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "state/friend_data.h"
#include "state/trophy_info.h"

namespace tw {

class Image;
class SceneObject;
class Text;

// The profile window (the main window's sub-window 8): one person's name, picture,
// rating, trophy counts and games played, all-time or for the current season, and their
// trophy list. Without a social-network log-in it shows placeholders.
class ProfileWindow : public Component {
  public:
    // --- Scene references, set in the scene ---
    Image* profilePic = nullptr;
    std::vector<SceneObject*> medalStatsBackgrounds;  // the panels that flip
    std::vector<SceneObject*> medalIcons;             // hidden during the flip
    SceneObject* noTrophiesYet = nullptr;
    Text* textNoTrophies = nullptr;  // the no-trophies panel's text
    SceneObject* notLoggedIn = nullptr;
    Text* textNotLoggedIn = nullptr;  // why no profile is shown
    Text* textGamesPlayed = nullptr;
    Text* textRating = nullptr;
    Text* textDiamondTrophies = nullptr;
    Text* textGoldTrophies = nullptr;
    Text* textSilverTrophies = nullptr;
    Text* textBronzeTrophies = nullptr;
    Text* textButtonCurrent = nullptr;
    Image* iconButtonAllTime = nullptr;
    Image* iconButtonCurrent = nullptr;
    SceneObject* profileScroller = nullptr;
    SceneObject* noTrophiesButton = nullptr;

    // --- State ---
    FriendRef playerData;  // the record shown; none when the id matched nobody
    bool rating_current = false;
    bool animating_stats = false;
    TrophyList profileTrophyList;

    void SetProfileData(const std::string& socialId);
    void UpdateInfo();
    void ButtonProfileAllTime();
    void ButtonProfileCurrent();

  protected:
    void Started() override;

  private:
    void RefreshProfile();
    void ShowUnknownProfile();
    void UpdateSeasonButtons();
    // What the no-trophies panel says beside the counts shown.
    void ShowNoTrophiesText(const FriendData& d);
    Routine AnimateStatsChange();
    // Turns every statistics panel to `degrees` about the horizontal axis.
    void TurnStats(float degrees);
};

}  // namespace tw
