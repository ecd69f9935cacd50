#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/vec.h"
#include "platform/render/sprite.h"

namespace tw {

class ArrowControl;
class AudioSource;
class CardScrollerController;
class DealCard;
class Engine;
class GhostCard;
class GUIPanel;
class HeaderFooter;
class InternetRetry;
class MainLoading;
class MainWindow;
class MouseCard;
class ProfileScrollerController;
class ProfileWindow;
class RankScrollerController;
class TrophyAnim;
class WindowRanking;
class WindowSuit;

// The scene hub: every component reaches the window scripts, the shared pictures and
// colours, the music source and the shared waits through it.
class Main_References : public Component {
  public:
    static Main_References* control;

    // The open sliding windows, the last one on top.
    std::vector<GUIPanel*> active_panels;

    // Pictures, set in the scene.
    SpriteRef cardBackSprite;
    SpriteRef sliderBackgroundYellow, sliderBackgroundGreen, sliderBackgroundWhite,
        sliderBackgroundGray, sliderBackgroundRed;
    SpriteRef gaugeBackgroundYellow, gaugeBackgroundWhite;
    SpriteRef sliderFillYellow, sliderFillRed, sliderFillGray;
    SpriteRef trophyDiamond, trophyGold, trophySilver, trophyBronze;
    SpriteRef levelFrameDefault, levelFrameSuitChange, levelFrameCurrent;
    SpriteRef suitHeart, suitSpade, suitClub, suitDiamond;
    SpriteRef iconPlay, iconReplay;
    SpriteRef arrowRight;  // a pointer arrow, as on the shop page
    SpriteRef buttonBorderlessYellow, buttonborderlessRed, buttonBorderlessGreen, buttonGreen,
        buttonYellow, buttonGray, buttonBlue;
    SpriteRef bannerGreen, bannerRed, bannerYellow;
    SpriteRef iconFaceDead, iconFaceShy, iconSocial;
    SpriteRef levelBackgroundGreen, levelBackgroundRed;
    SpriteRef profileTrophyBackgroundType1, profileTrophyBackgroundType2;

    // Lists and views: the board scroller registers itself; the other two are set in the
    // scene.
    CardScrollerController* cardScrollerController = nullptr;
    RankScrollerController* rankScrollerController = nullptr;
    ProfileScrollerController* profileScrollerController = nullptr;

    // Scripts: engine, dealCardScript, headerFooterScript, mainWindowScript,
    // windowSuitScript, internetRetryScript, ghostCardScript and mainLoadingScript register
    // themselves before their first frame; the others are set in the scene.
    MouseCard* mouseCardScript = nullptr;
    Engine* engine = nullptr;
    DealCard* dealCardScript = nullptr;
    HeaderFooter* headerFooterScript = nullptr;
    MainWindow* mainWindowScript = nullptr;
    TrophyAnim* trophyAnimScript = nullptr;
    WindowSuit* windowSuitScript = nullptr;
    ProfileWindow* profileWindowScript = nullptr;
    ArrowControl* arrowControlScript = nullptr;
    InternetRetry* internetRetryScript = nullptr;
    GhostCard* ghostCardScript = nullptr;
    MainLoading* mainLoadingScript = nullptr;
    WindowRanking* windowRankingScript = nullptr;

    // The source that plays the music; set by the sound controller.
    AudioSource* musicAudioSource = nullptr;

    // Shared waits: made once; routines reuse them.
    const EndOfFrame endOfFrame{};
    const WaitSeconds waitForSeconds02{0.2f};
    const WaitSeconds waitForSeconds05{0.5f};
    const WaitSeconds waitForSeconds1{1.0f};
    const WaitSeconds waitForSeconds5{5.0f};

    // Colours.
    const Color colorInvis{1, 1, 1, 0};
    const Color colorGreenDivision{0, 219 / 255.0f, 74 / 255.0f, 1};
    const Color colorBlueDivision{90 / 255.0f, 189 / 255.0f, 1, 1};
    const Color colorRedDivision{1, 98 / 255.0f, 90 / 255.0f, 1};
    const Color colorGoldDivision{1, 199 / 255.0f, 40 / 255.0f, 1};

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
