/*
 * Opens and closes sliding panels and keeps the hub's active_panels list as a stack of the open
 * ones. Show blocks the canvases a panel lists and pushes it; Hide takes it out and hands input to
 * the panel now last in the list through ReturnTo.
 */
#include "state/gui_panel.h"

#include <algorithm>

#include "platform/anim/panel_animation_settings.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "state/main_references.h"

namespace tw {
namespace {
constexpr int kFirstPanelSortingOrder = 5;  // the first open panel draws at 6
}  // namespace

void GUIPanel::Created() {
    if (!enabled) return;
    if (auto* settings = scene().FindComponent<PanelAnimationSettings>(true))
        settings->panelSpeed = 4;
}

Canvas* GUIPanel::panelCanvas() const {
    return object().GetComponent<Canvas>();
}

void GUIPanel::Show() {
    for (Canvas* c : m_CanvasesToDeactivated) c->inputEnabled = false;
    SetInputEnabled(object(), true);
    PanelAnimator::MoveInTree(object());
    auto& panels = Main_References::control->active_panels;
    // A panel that is already open keeps its place and drawing order when shown again; only the
    // input changes and the move-in repeat.
    if (std::find(panels.begin(), panels.end(), this) == panels.end()) {
        panels.push_back(this);
        if (Canvas* own = panelCanvas()) {
            own->sortingOrder = static_cast<int>(panels.size()) + kFirstPanelSortingOrder;
        }
        panel_is_active = true;
    }
}

void GUIPanel::Hide() {
    SetInputEnabled(object(), false);
    if (m_ReactivateCanvasesWhenFinished) {
        for (Canvas* c : m_CanvasesToDeactivated) c->inputEnabled = true;
    }
    PanelAnimator::MoveOutTree(object());
    auto& panels = Main_References::control->active_panels;
    auto it = std::find(panels.begin(), panels.end(), this);
    if (it != panels.end()) {
        panels.erase(it);
        panel_is_active = false;
        StartRoutine(ResetSortingOrder());
    }
    // This must follow the unblocking above: the panel now on top may list the same canvases, and
    // ReturnTo blocks them again.
    if (!panels.empty()) panels.back()->ReturnTo();
}

void GUIPanel::ReturnTo() {
    for (Canvas* c : m_CanvasesToDeactivated) c->inputEnabled = false;
    SetInputEnabled(object(), true);
}

Routine GUIPanel::ResetSortingOrder() {
    co_await WaitSeconds{1.5f};
    // If the panel was shown again during the wait, its new order must stay.
    if (!panel_is_active) {
        if (Canvas* own = panelCanvas()) own->sortingOrder = 0;
    }
}

}  // namespace tw
