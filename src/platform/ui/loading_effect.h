#pragma once

#include <algorithm>

#include "platform/core/component.h"
#include "platform/core/vec.h"

namespace tw {

class Scene;

// A spinner that runs while something loads, addressed by an id. Started, its object
// is shown and turns by one step at a fixed interval of real time (it keeps turning
// while game time is frozen); stopped, it comes to rest and, with hideWhenStopped, its
// object is hidden.
class LoadingEffect : public Component {
  public:
    int id = 0;
    float stepDegrees = 30;
    float stepSeconds = 1.0f / 12.0f;
    bool hideWhenStopped = true;

    bool running() const { return running_; }
    void StartAnimation();
    void StopAnimation();

    // The effect with this id anywhere in the scene, shown or hidden; null when none.
    static LoadingEffect* Find(const Scene& scene, int id);
    // Starts or stops the effect with this id; false when there is none.
    static bool Start(const Scene& scene, int id);
    static bool Stop(const Scene& scene, int id);

    // Gives the spinner its look: count dots on a ring, fading round the circle.
    void BuildDots(int count, float radius, float dotSize, Color color);

  protected:
    void Update() override;
    double UpdateDueIn() const override {
        return running_ && stepSeconds > 0 ? std::max(0.0f, stepSeconds - elapsed_) : kNotDue;
    }

  private:
    bool running_ = false;
    float elapsed_ = 0;
};

}  // namespace tw
