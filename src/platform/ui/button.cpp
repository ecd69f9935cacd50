#include "platform/ui/button.h"

namespace tw {

void Button::OnClick(const PointerData&) {
    if (!interactable) return;
    // A handler may add handlers; those run from the next click.
    size_t count = onClick.size();
    for (size_t i = 0; i < count && i < onClick.size(); ++i) {
        std::function<void()> handler = onClick[i];
        handler();
    }
}

}  // namespace tw
