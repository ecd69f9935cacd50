/*
 * Holds an on/off state, mirrors it in the check graphic and notifies handlers when SetIsOn, which
 * clicks also use, really changes it.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/graphic.h"

namespace tw {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    SetIsOnWithoutNotify(on);
    size_t count = onValueChanged.size();
    // Handlers may edit the list: added ones wait for the next change, and removals cannot push
    // the index past the end.
    for (size_t i = 0; i < count && i < onValueChanged.size(); ++i) {
        std::function<void(bool)> handler = onValueChanged[i];
        handler(isOn_);
    }
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ShowState();
}

void Toggle::OnClick(const PointerData&) {
    if (interactable) SetIsOn(!isOn_);
}

void Toggle::Started() {
    Interactive::Started();
    ShowState();
}

void Toggle::ShowState() {
    if (checkGraphic != nullptr) checkGraphic->enabled = isOn_;
}

}  // namespace tw
