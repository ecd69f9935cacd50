#pragma once

#include <array>
#include <atomic>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "state/sound/sound_bank.h"

namespace tw {

// Makes the sound bank's clips on a few worker threads of its own, so that the synthesis
// passes while the program starts SDL and draws its art. The thread that creates it owns
// the workers: Take, or at the latest the destructor, joins them, and only that thread
// calls either. A worker touches only the recipes and its own clip's slot, so the clips
// are those SoundBank::MakeAllClips makes, byte for byte, however the threads run.
class ClipMaking {
  public:
    // The hardware's threads, 1 to 4.
    static unsigned DefaultWorkers();

    // Starts the workers on the clips, in the order of SoundBank::Names() (the music, the
    // longest, first). With none, or none that could be started, Take makes them all.
    explicit ClipMaking(unsigned workers = DefaultWorkers());
    // Lets each worker finish its clip, starts no other and joins them.
    ~ClipMaking();
    ClipMaking(const ClipMaking&) = delete;
    ClipMaking& operator=(const ClipMaking&) = delete;

    // Every clip, in the order of SoundBank::Names(): helps with the clips no worker has
    // begun, then joins the workers. Later calls give the same clips at once. A failure of
    // a worker (out of memory) is thrown here.
    std::vector<AudioClipRef> Take();

  private:
    void Work();
    void JoinWorkers();

    std::array<AudioClipRef, SoundBank::kClipCount> clips_;
    std::atomic<size_t> next_{0};  // the next clip no one has begun
    std::atomic<bool> stop_{false};
    std::mutex failureMutex_;
    std::exception_ptr failure_;  // the first failure of a worker
    std::vector<std::thread> workers_;
};

}  // namespace tw
