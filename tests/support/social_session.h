#pragma once

#include <string>

#include "../platform/data/temp_folder.h"
#include "platform/core/scene.h"
#include "platform/social/local_social_sdk.h"

namespace tw::test {

// Logs the scene's social-network stand-in in or out as a session the device kept from
// an earlier run: a profile file of one player who was logged in, no screen involved.
// Logged out, the profile stays set up, so the player could log in again.
class SocialSession {
  public:
    explicit SocialSession(const std::string& userId = "1", const std::string& firstName = "Test")
        : profileJson(R"({"user_id": ")" + userId + R"(", "first_name": ")" + firstName +
                      R"(", "logged_in": true, "friends": []})") {}

    // The profile the stand-in answers from (written by Set).
    std::string profileJson;

    void Set(Scene& scene, bool loggedIn) {
        LocalSocialSdk* sdk = scene.FindComponent<LocalSocialSdk>(true);
        if (sdk == nullptr) return;
        std::string json = profileJson;
        if (!loggedIn) {
            const std::string in = R"("logged_in": true)";
            if (const size_t at = json.find(in); at != std::string::npos)
                json.replace(at, in.size(), R"("logged_in": false)");
        }
        testing::WriteText(folder_ / "profile.json", json);
        sdk->profileFile = folder_ / "profile.json";
        if (loggedIn) {
            sdk->RestoreSession();
        } else {
            sdk->LogOut();
        }
    }

  private:
    testing::TempFolder folder_;
};

}  // namespace tw::test
