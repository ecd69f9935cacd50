#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/component.h"

namespace tw {

// The game-server client. So far only what the end of a game uses: the save id, the
// result save and the practice string. The requests themselves come with the client's
// own work; until then the two senders record what they were asked to send.
class WebControl : public Component {
  public:
    static WebControl* control;

    std::string save_id;  // the 5-character id of the current result save

    // Draws a new save_id from the 62 letters and digits with the scene's random source.
    void BuildSaveId();
    // Sends the save of the player's record with the grade of the result (0: none).
    // Stand-in: records the grade (savedGrades).
    void SaveUser(int32_t trophyType);
    // Sends the engine's practice string. Stand-in: counts its calls (practiceSaves).
    void SavePracticeString();

    std::vector<int32_t> savedGrades;  // stand-in record
    int32_t practiceSaves = 0;         // stand-in record

    // The server-time request and the player-record request, and whether the first
    // record request succeeded. Completed with the game-server client; until then each
    // request counts its calls.
    void GetServerInfo() { ++serverInfoRequests; }
    void FetchUserData() { ++userDataRequests; }
    bool first_fetch_success = false;
    int32_t serverInfoRequests = 0;  // stand-in record
    int32_t userDataRequests = 0;    // stand-in record

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
