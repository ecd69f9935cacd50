#pragma once

#include <thread>

namespace tw {

// Loads the libraries the first frame does not need (HTTP, digests, archives) on a thread
// of its own, once the window's own start is done, so that the first request or bundle
// finds them loaded instead of loading them in the middle of a frame. Waits for the
// thread when destroyed.
class LibraryPreload {
  public:
    LibraryPreload();

  private:
    std::jthread thread_;
};

}  // namespace tw
