// The requests the social client makes. Until the game-server client is built, each one
// records its call in socialRequests and sends nothing.
#include "state/web_control.h"

namespace tw {

// Completed with the game-server client: the user request.
void WebControl::FetchUserData() {
    socialRequests.push_back("FetchUserData");
}

// Completed with the game-server client: the friend-count request.
void WebControl::UpdateFriendCountServer() {
    socialRequests.push_back("UpdateFriendCountServer");
}

// Completed with the game-server client: the server-time request.
void WebControl::GetServerInfo() {
    socialRequests.push_back("GetServerInfo");
}

}  // namespace tw
