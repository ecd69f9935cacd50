#pragma once

#include <string>

namespace tw {

// Starts and stops the SDL libraries the program uses: the video subsystem only when a
// window is wanted; fonts and PNG always (screenshots are drawn without a display).
class SdlContext {
  public:
    explicit SdlContext(bool withVideo);
    ~SdlContext();
    SdlContext(const SdlContext&) = delete;
    SdlContext& operator=(const SdlContext&) = delete;

    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

  private:
    bool ok_ = false;
    bool video_ = false;
    std::string error_;
};

}  // namespace tw
