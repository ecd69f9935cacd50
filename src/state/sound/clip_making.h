#pragma once

#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <optional>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/task_group.h"
#include "state/sound/music_loop.h"
#include "state/sound/sound_bank.h"

namespace tw {

// Makes the sound bank's clips on a few worker threads (a TaskGroup of its own), so that
// the synthesis passes while the program starts SDL and draws its art. The thread that
// creates it owns the workers: Take, or at the latest the destructor, joins them, and only
// that thread calls either.
//
// The music, by far the longest, is made first and in parts: one job for each range of
// its samples (a MusicLoop), as many as there are workers; whichever job finishes the last
// range adds the echo and makes the music's clip. Then one job a clip for the effects. A
// job touches only the recipes, its own range or its own clip's slot (the last range's job
// the whole loop, after the others are done with it), so the clips are those
// SoundBank::MakeAllClips makes, byte for byte, however the threads run.
class ClipMaking {
  public:
    // The hardware's threads, 1 to 4.
    static int DefaultWorkers();

    // Starts the jobs, the music's ranges first. With no workers Take makes them all.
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
    // Runs `job`, unless a job has failed; a failure is kept for Take and stops the rest.
    template <typename Job>
    void Guarded(const Job& job);
    void MakeMusicRange(int range);
    void Make(size_t index);

    std::array<AudioClipRef, SoundBank::kClipCount> clips_;
    std::optional<sound_recipe::MusicLoop> music_;  // until its clip is made
    std::atomic<int> musicRangesLeft_;
    std::atomic<bool> stop_{false};
    std::mutex failureMutex_;
    std::exception_ptr failure_;     // the first job's failure
    std::optional<TaskGroup> jobs_;  // until Take; last, so it goes first
};

}  // namespace tw
