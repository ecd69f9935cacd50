#pragma once

#include "platform/core/component.h"
#include "platform/core/frame_step.h"
#include "platform/net/http_client.h"

namespace tw {

// Polls the HTTP client once a frame in the input step, before the updates, so replies
// are handled in the frame after their transfer finished. The client is owned outside
// the scene and outlives it.
class HttpPump : public Component, public FrameStep {
  public:
    HttpClient* client = nullptr;  // set in the scene; none: nothing to poll

    void Step() override {
        if (client != nullptr) client->Poll();
    }
    // Polled every frame while transfers run; nothing to poll otherwise.
    double DueIn() const override {
        return client != nullptr && client->InFlight() > 0 ? 0 : kNotDue;
    }

  protected:
    void Created() override;
};

}  // namespace tw
