#pragma once

#include <string>
#include <vector>

namespace tw {

// A sound made in code: mono float samples in [-1, 1].
struct SynthClip {
    std::string name;  // the sound controller's field it fills, e.g. "m_DealCard"
    int sampleRate = 44100;
    std::vector<float> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

}  // namespace tw
