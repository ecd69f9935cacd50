#include "windows/header_footer.h"

#include "state/main_references.h"

namespace tw {

void HeaderFooter::Started() {
    if (Main_References::control != nullptr) Main_References::control->headerFooterScript = this;
}

void HeaderFooter::Destroyed() {
    if (Main_References::control != nullptr &&
        Main_References::control->headerFooterScript == this) {
        Main_References::control->headerFooterScript = nullptr;
    }
}

void HeaderFooter::UpdateHeaderInfo() {
    ++headerInfoUpdates;
}

void HeaderFooter::UpdateSuitChangeCountText() {
    ++suitChangeCountUpdates;
}

// Completed with the header bar.
void HeaderFooter::UpdateMoveCountSlider() {
    ++moveCountSliderUpdates;
}

void HeaderFooter::UpdateDrawCardImage() {
    ++drawCardImageUpdates;
}

void HeaderFooter::UpdateIconPlay() {
    ++iconPlayUpdates;
}

void HeaderFooter::InitComboCountSlider() {
    ++comboSliderInits;
}

void HeaderFooter::ToggleSuitChangeLocks(int32_t locked) {
    locks_active = locked == 1;
    lockToggles.push_back(locked);
}

Routine HeaderFooter::StartSuitChangeButtonFlashing() {
    suit_change_flashing = true;
    ++suitChangeFlashStarts;
    co_return;
}

Routine HeaderFooter::StartReplayIconFlashing() {
    replay_icon_flashing = true;
    ++replayFlashStarts;
    co_return;
}

// Completed with the bar: the suit-change look and the battery icon.
void HeaderFooter::UpdateForSuitChange() {
    ++suitChangeLookUpdates;
}

void HeaderFooter::UpdateBatterySaveIcon(int32_t on) {
    batteryIconState = on;
}

}  // namespace tw
