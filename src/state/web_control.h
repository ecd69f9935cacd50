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

    bool first_fetch_success = false;   // a user reply was handled in this run
    bool fetching_friend_data = false;  // the friends opener waits for a reply
    bool fetching_rank_data = false;    // the rank openers wait for a reply
    bool fetch_rank_null = false;       // a rank request got no response
    bool fetch_friends_null = false;    // a friends request ended without a reply
    // Asks the game server for the player's rank. Stand-in: counts its calls.
    void FetchRank() { ++rankFetches; }
    int32_t rankFetches = 0;  // stand-in record
    // Asks the game server for the friends' records. Stand-in: counts its calls.
    void FetchFriends() { ++friendFetches; }
    int32_t friendFetches = 0;  // stand-in record

    std::vector<int32_t> savedGrades;  // stand-in record
    int32_t practiceSaves = 0;         // stand-in record

    // The server-time request and the player-record request. Completed with the
    // game-server client; until then each counts its calls.
    void GetServerInfo() { ++serverInfoRequests; }
    void FetchUserData() { ++userDataRequests; }
    int32_t serverInfoRequests = 0;  // stand-in record
    int32_t userDataRequests = 0;    // stand-in record

  protected:
    void Created() override;
    void Destroyed() override;
};

}  // namespace tw
