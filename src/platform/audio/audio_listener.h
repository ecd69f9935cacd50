#pragma once

#include "platform/core/component.h"

namespace tw {

// Marks the object that hears the scene; the sound controller keeps its sources on the
// same object. The master volume is the device's (AudioDevice::listenerVolume), so it
// outlives any one listener.
class AudioListener : public Component {};

}  // namespace tw
