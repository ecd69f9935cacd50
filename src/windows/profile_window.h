#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"

namespace tw {

class Image;

// The profile window (the main window's sub-window 8). Stand-in until the window is
// built: it records whose profile it was asked to fill.
class ProfileWindow : public Component {
  public:
    void SetProfileData(const std::string& socialId) { profilesFilled.push_back(socialId); }
    std::vector<std::string> profilesFilled;  // stand-in record
    Image* profilePic = nullptr;              // the profile picture; set in the scene
};

}  // namespace tw
