#include "platform/audio/audio_device.h"

#include "platform/audio/audio_source.h"

namespace tw {

AudioDevice::~AudioDevice() {
    for (AudioSource* s : sources_) s->device_ = nullptr;
}

}  // namespace tw
