#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

#include "state/sound/synth.h"

namespace tw::sound_recipe {

// The loop of Music(), made in parts that may run on several threads at once. Its samples
// are split into `ranges` ranges; rendering a range adds every note's share of it, note by
// note in the score's order, so each sample sums the same floats in the same order as
// Music() does. The echo needs the whole loop and runs once, at the end. The result is
// Music()'s bit for bit, whatever the number of ranges and however they are scheduled.
class MusicLoop {
  public:
    // Takes the memory but touches none of it: each range clears its own part.
    explicit MusicLoop(int ranges);

    int Ranges() const { return ranges_; }

    // Renders range `index` (0 <= index < Ranges()), once. Different ranges may be
    // rendered on different threads at the same time.
    void Render(int index);

    // Once every range has been rendered (and is visible to this thread): adds the echo
    // and gives the samples, which live as long as this.
    std::span<float> Finish();

  private:
    int ranges_;
    std::vector<synth::Note> notes_;
    size_t size_;
    std::unique_ptr<float[]> samples_;  // uninitialised until rendered
};

}  // namespace tw::sound_recipe
