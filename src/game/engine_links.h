#pragma once

#include <string>

#include "game/arrow_control.h"
#include "game/card_scroller_controller.h"
#include "game/deal_card.h"
#include "game/engine.h"
#include "game/ghost_card.h"
#include "game/mouse_card.h"
#include "platform/core/scene.h"
#include "state/ad_control.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/internet_retry.h"
#include "state/main_references.h"
#include "state/move_control.h"
#include "state/sound_controller.h"
#include "state/web_control.h"
#include "windows/header_footer.h"
#include "windows/main_window.h"

// The components the game flow of the engine talks to. A game runs only in a scene that
// has every one of them (DelayedStart checks, MissingLinks names the absent ones), so the
// flow reaches them without testing each time.
namespace tw::links {

inline Main_References& Refs() {
    return *Main_References::control;
}
inline GameControl& Player() {
    return *GameControl::control;
}
inline CardScrollerController& Board() {
    return *Refs().cardScrollerController;
}
inline HeaderFooter& Header() {
    return *Refs().headerFooterScript;
}
inline MainWindow& Window() {
    return *Refs().mainWindowScript;
}
inline DealCard& Deal() {
    return *Refs().dealCardScript;
}
inline MouseCard& Mouse() {
    return *Refs().mouseCardScript;
}
inline GhostCard& Ghost() {
    return *Refs().ghostCardScript;
}
inline ArrowControl& Arrow() {
    return *Refs().arrowControlScript;
}
inline InternetRetry& Retry() {
    return *Refs().internetRetryScript;
}
inline SoundController& Sound(const Scene& scene) {
    return *SoundController::Instance(scene);
}
inline WebControl& Web() {
    return *WebControl::control;
}
inline FacebookS& Social() {
    return *FacebookS::controls;
}
inline AdControl& Ads() {
    return *AdControl::control;
}

// The names of the components a game needs that the scene lacks, comma separated; empty
// when all are there.
inline std::string MissingLinks(const Engine& engine) {
    std::string missing;
    auto need = [&](const void* p, const char* name) {
        if (p != nullptr) return;
        if (!missing.empty()) missing += ", ";
        missing += name;
    };
    const Main_References* refs = Main_References::control;
    need(refs, "Main_References");
    need(GameControl::control, "GameControl");
    need(WebControl::control, "WebControl");
    need(FacebookS::controls, "FacebookS");
    need(AdControl::control, "AdControl");
    need(MoveControl::control, "MoveControl");
    need(SoundController::Instance(engine.scene()), "SoundController");
    need(engine.trophyAnim, "TrophyAnim");
    if (refs == nullptr) return missing;
    need(refs->cardScrollerController, "CardScrollerController");
    need(refs->headerFooterScript, "HeaderFooter");
    need(refs->mainWindowScript, "MainWindow");
    need(refs->dealCardScript, "DealCard");
    need(refs->mouseCardScript, "MouseCard");
    need(refs->ghostCardScript, "GhostCard");
    need(refs->arrowControlScript, "ArrowControl");
    need(refs->internetRetryScript, "InternetRetry");
    return missing;
}

}  // namespace tw::links
