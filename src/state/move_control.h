#pragma once

#include <functional>
#include <vector>

#include "platform/core/component.h"

namespace tw {

class MoveCard;
class SceneObject;

// Makes the fixed pool of move-card images that the engine's move animation slides.
class MoveControl : public Component {
  public:
    static MoveControl* control;

    // Makes one move-card object under the given parent; set in the scene.
    std::function<SceneObject&(SceneObject& parent)> moveCardTemplate;
    SceneObject* moveControl = nullptr;  // the parent of the copies; set in the scene
    std::vector<MoveCard*> moveCards;    // filled by the copies themselves

    void CreateMoveCards();

  protected:
    void Created() override;
    void Started() override { CreateMoveCards(); }
    void Destroyed() override;
};

}  // namespace tw
