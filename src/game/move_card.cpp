#include "game/move_card.h"

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "state/move_control.h"

namespace tw {

void MoveCard::Started() {
    rect = &object();
    if (image == nullptr) image = object().GetComponent<Image>();
    if (MoveControl::control != nullptr) MoveControl::control->moveCards.push_back(this);
    if (image != nullptr) image->enabled = false;
}

}  // namespace tw
