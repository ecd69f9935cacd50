/*
 * Turns two GameControl flags into the panel's state, clearing each once handled. The connecting
 * flag is handled first, so when both are set, one update ends with the panel hidden.
 */
#include "state/main_loading.h"

#include "platform/core/scene_object.h"
#include "state/game_control.h"
#include "state/main_references.h"

namespace tw {

void MainLoading::Started() {
    Main_References::control->mainLoadingScript = this;
    if (loadingObject != nullptr) loadingObject->SetActive(false);
}

double MainLoading::UpdateDueIn() const {
    const GameControl* gc = GameControl::control;
    return gc != nullptr && (gc->connecting || gc->internet_loaded) ? 0 : kNotDue;
}

void MainLoading::Update() {
    GameControl& gc = *GameControl::control;
    if (gc.connecting) {
        // A repeated request while the panel is up skips Show and just keeps the spinner on.
        if (!panel_shown) Show();
        panel_shown = true;
        if (loadingObject != nullptr) loadingObject->SetActive(true);
        gc.connecting = false;
    }
    if (gc.internet_loaded) {
        if (loadingObject != nullptr) loadingObject->SetActive(false);
        gc.internet_loaded = false;
        if (panel_shown) Hide();
        panel_shown = false;
    }
}

}  // namespace tw
