#pragma once

#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/task_group.h"
#include "state/sound/sound_bank.h"

namespace tw {

// Makes the sound bank's clips on a few worker threads (a TaskGroup of its own), so that
// the synthesis passes while the program starts SDL and draws its art. The thread that
// creates it owns the workers: Take, or at the latest the destructor, joins them, and only
// that thread calls either. A job touches only the recipes and its own clip's slot, so the
// clips are those SoundBank::MakeAllClips makes, byte for byte, however the threads run.
class ClipMaking {
  public:
    // The hardware's threads, 1 to 4.
    static int DefaultWorkers();

    // Starts one job a clip, in the order of SoundBank::Names() (the music, the longest,
    // first). With no workers Take makes them all.
    explicit ClipMaking(int workers = DefaultWorkers());
    // Runs no job that has not begun and joins the workers.
    ~ClipMaking();
    ClipMaking(const ClipMaking&) = delete;
    ClipMaking& operator=(const ClipMaking&) = delete;

    // Every clip, in the order of SoundBank::Names(): makes those no worker has begun,
    // waits for the others, then joins the workers. Later calls give the same clips at
    // once. A job's failure (out of memory) is thrown here.
    std::vector<AudioClipRef> Take();

  private:
    void Make(size_t index);

    std::array<AudioClipRef, SoundBank::kClipCount> clips_;
    std::atomic<bool> stop_{false};
    std::mutex failureMutex_;
    std::exception_ptr failure_;     // the first job's failure
    std::optional<TaskGroup> jobs_;  // until Take; last, so it goes first
};

}  // namespace tw
