#pragma once

#include <string>

#include "../platform/data/temp_folder.h"
#include "platform/core/scene.h"
#include "platform/social/local_social_sdk.h"

namespace tw::test {

// Logs the scene's social-network stand-in in or out as a session the device kept from
// an earlier run: a profile file of one player who was logged in, no screen involved.
class SocialSession {
  public:
    // The profile the stand-in answers from (written on the first Set).
    std::string profileJson =
        R"({"user_id": "1", "first_name": "Test", "logged_in": true, "friends": []})";

    void Set(Scene& scene, bool loggedIn) {
        LocalSocialSdk* sdk = scene.FindComponent<LocalSocialSdk>(true);
        if (sdk == nullptr) return;
        if (!loggedIn) {
            sdk->LogOut();
            return;
        }
        testing::WriteText(folder_ / "profile.json", profileJson);
        sdk->profileFile = folder_ / "profile.json";
        sdk->RestoreSession();
    }

  private:
    testing::TempFolder folder_;
};

}  // namespace tw::test
