#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/net/http_client.h"

namespace tw {

class GameControl;
struct ResultsSent;

// The game-server client: builds the seven requests, signs every form post with the MD5
// of one key value followed by the request salt, sends only while the internet connection
// is verified, and hands each reply to its handler. Completions arrive on the main thread
// from the HTTP client's poll. The save, the user fetch and the server time are retried
// without limit; a missing response before the first user reply asks for the user again.
class WebControl : public Component {
  public:
    static WebControl* control;

    // The request kinds; each request carries one header whose name and value are its kind.
    static constexpr const char* kSaveUser = "save_user";
    static constexpr const char* kFetchUserData = "fetch_user_data";
    static constexpr const char* kFetchFriends = "fetch_friends";
    static constexpr const char* kFetchRank = "fetch_rank";
    static constexpr const char* kUpdateFriendCount = "update_friend_count";
    static constexpr const char* kSavePractice = "save_practice";
    static constexpr const char* kServerInfo = "server_info";
    static constexpr size_t kSaltLength = 14;
    static constexpr double kUserFetchTimeoutSeconds = 15;
    // The friends reply must fit a board of 2,000 friends whose records carry long trophy
    // lists (8 KiB each); every other reply keeps the HTTP client's 1 MiB.
    static constexpr size_t kFriendsReplyMaxBytes = size_t{16} << 20;

    GameControl* gameControl = nullptr;  // the player state; taken before the first frame
    HttpClient* http = nullptr;          // set in the scene; none: nothing is ever sent
    std::string server_url;              // the game server's base address, ending in "/"
    std::string hash_salt;               // the request salt: never sent, shown or logged

    bool getting_server_info = false;                   // a server-time request is on its way
    bool first_fetch_success = false;                   // a user reply was handled in this run
    bool first_fetch_friends_facebook_success = false;  // a friends reply was handled
    bool fetching_user_data = false;                    // a user request is on its way
    bool fetching_friend_data = false;  // set by the friends opener; cleared when it ends
    bool fetching_rank_data = false;    // set by the rank openers; cleared when it ends
    bool fetch_rank_null = false;       // the rank request failed; the openers clear it
    bool fetch_friends_null = false;    // a friends request ended without a reply; the opener
                                        // clears it
    std::string save_id;                // the 5-character id of the current result save

    HttpRequest current_request;    // the request built last, of any kind
    HttpRequest last_save_request;  // the save built last; a save retry sends it again

    // Sends the save of the player's record with the grade of the result (0: none). One
    // save is out at a time: one built while another is on its way or waiting for its
    // retry goes out after it (the retry sends the latest save).
    void SaveUser(int32_t trophyType);
    // A save is on its way, waiting for its retry, or built to follow the one on its way.
    bool SaveOnItsWay() const { return saveSending_ || saveRetryWaiting_ || saveFollowing_; }
    // Sends the user request; without a social id it starts the social log-in instead.
    // At most one user request is on its way or waiting for its retry.
    void FetchUserData();
    // The connection is back: results finished while it was away (any count not yet taken
    // by the server) go out at once in a user request, unless a request on its way or a
    // game on its finish carries them already. Nothing for a player without a social id.
    // No loading panel: the player asked for nothing.
    void SendKeptResults();
    void FetchFriends();
    void FetchRank();
    void UpdateFriendCountServer();
    void SavePracticeString();
    // Sends the server-time request unless one is on its way.
    void GetServerInfo();
    // Draws a new save_id from the 62 letters and digits with the scene's random source.
    void BuildSaveId();
    // MD5 of the key value followed by the salt, as 32 lower-case hexadecimal digits.
    std::string Md5Sum(std::string_view keyValue) const;

    // The retries: one wait (and, offline, a wait for the verified connection), then the
    // request again.
    Routine RetrySave();           // 1 s, then RetrySaveFinal; one waits at a time
    Routine RetryFetchUserData();  // 1 s, then FetchUserData (a hand-over: as quietly)
    Routine RetryGetServerInfo();  // 5 s, then GetServerInfo
    void RetrySaveFinal();         // sends last_save_request again, unchanged

    // Whether the settings allow talking to the game server: an address the HTTP client
    // takes, ending in "/", and a salt of 14 characters. Logged once when they do not.
    bool ServerSettingsUsable();

  protected:
    void Created() override;
    void Started() override;
    void Update() override;
    double UpdateDueIn() const override;
    void Destroyed() override;

  private:
    enum class Completion { FormPost, ServerInfo };

    // Hands current_request to the HTTP client while the connection is verified; false
    // when nothing was sent, after clearing the waiting flags of the request's kind.
    bool SendCurrentRequest(Completion completion);
    std::string BuildFriendIdString() const;
    HttpRequest BuildFormPost(const char* file, const char* kind, std::vector<HttpField> fields,
                              std::string_view hashKey,
                              double timeoutSeconds = HttpRequest{}.timeoutSeconds) const;
    void OnRequestFinished(const HttpRequest& request, const HttpResponse& response);
    void OnServerInfoFinished(const HttpRequest& request, const HttpResponse& response);
    // An error text, or a reply that is not the record its kind expects.
    void HandleErrorReply(const HttpRequest& request);
    void HandleNullResponse(const HttpRequest& request);
    static bool IsFileNotFound(std::string_view text);
    void HandleFileNotFound(const HttpRequest& request);
    // A friends request ended without a reply: the friends opener stops waiting.
    void EndFriendsWait();
    // Starts RetryFetchUserData unless a user request is on its way or already waiting, or
    // there is no social id to ask with.
    void ScheduleUserFetch();
    // Builds and sends the user request; false when nothing went.
    bool SendUserRequest();
    // A save failed: the save error is set and one retry waits (never a second one).
    void ScheduleSaveRetry();
    // A save's completion: the next save may go out; a save built meanwhile follows a
    // good reply (built again, so it carries only what this one did not).
    void EndSave(bool saved);
    static bool ReplyFitsKind(const HttpRequest& request, std::string_view text);
    static ResultsSent CarriedResults(const HttpRequest& request);

    bool settingsChecked_ = false;
    bool settingsUsable_ = false;
    bool userRetryWaiting_ = false;
    bool handingOver_ = false;       // the user request on its way hands over kept results
    bool userRetryQuiet_ = false;    // the user request to try again was a hand-over
    bool quietFriends_ = false;      // its reply is handled: the friends it asks for, no panel
    bool saveSending_ = false;       // a save is on its way
    bool saveRetryWaiting_ = false;  // RetrySave waits
    bool saveFollowing_ = false;     // a save was built while one was on its way
    int32_t followingTrophyType_ = 0;
    // Completions hold a weak copy: one arriving after the client is gone does nothing.
    std::shared_ptr<WebControl*> self_ = std::make_shared<WebControl*>(this);
};

}  // namespace tw
