#include "state/web_control.h"

#include <string_view>

#include "platform/core/scene.h"
#include "platform/core/singleton.h"

namespace tw {

WebControl* WebControl::control = nullptr;

void WebControl::Created() {
    ClaimSingleton(control, this);
}

void WebControl::Destroyed() {
    ReleaseSingleton(control, this);
}

void WebControl::BuildSaveId() {
    constexpr std::string_view kAlphabet =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    save_id.clear();
    for (int i = 0; i < 5; ++i) {
        save_id += kAlphabet[scene().random().Range(0, static_cast<int32_t>(kAlphabet.size()))];
    }
}

// Completed with the game-server client.
void WebControl::SaveUser(int32_t trophyType) {
    savedGrades.push_back(trophyType);
}

// Completed with the game-server client.
void WebControl::SavePracticeString() {
    ++practiceSaves;
}

}  // namespace tw
