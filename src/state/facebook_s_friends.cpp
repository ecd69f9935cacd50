// The friends who play: the first listing, the periodic new-friends check and the game
// server's friend-count reply.
#include <algorithm>

#include "platform/core/log.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/web_control.h"
#include "windows/main_window.h"

namespace tw {
namespace {

// "total_count" of "summary", read as the decimal text of its value; 0 when absent.
int32_t TotalCount(const nlohmann::json& result) {
    if (!result.is_object()) return 0;
    auto summary = result.find("summary");
    if (summary == result.end() || !summary->is_object()) return 0;
    auto total = summary->find("total_count");
    if (total == summary->end()) return 0;
    // Going through text lets 12 and "12" read alike. A negative total becomes 0 and 3000000000
    // becomes 2147483647; text that is no number, or is too long for stoll, throws and counts as
    // 0.
    const std::string text = total->is_string() ? total->get<std::string>() : total->dump();
    try {
        return static_cast<int32_t>(std::clamp(std::stoll(text), 0LL, 2147483647LL));
    } catch (const std::exception&) {
        Log::Warning("The friends result has a total that is not a number");
        return 0;
    }
}

// A value that is not a string comes back as its JSON text, so an id sent as the number 42 reads
// "42"; a missing key gives an empty string.
std::string TextOf(const nlohmann::json& o, const char* key) {
    auto it = o.find(key);
    if (it == o.end()) return {};
    return it->is_string() ? it->get<std::string>() : it->dump();
}

}  // namespace

void FacebookS::GetFriendInfo() {
    GameControl* gc = GameControl::control;
    if (gc == nullptr || !gc->allow_fetch_friends || sdk == nullptr) return;
    sdk->GraphQuery(kQueryFriends, [this](const SocialGraphResult& r) { OnFriendsResult(r); });
    // Spent when the query is sent, not when it is answered, so a second call meanwhile sends
    // nothing. OnFirstNameResult reads the flag before calling here for this reason.
    gc->allow_fetch_friends = false;
}

// Takes the result of the first listing and, through OnFriendCountCheckResult, of a periodic check
// whose total differs. Names and the picture queue are rebuilt from scratch; on an error they stay
// empty, while friend_count and friend_list keep their values.
void FacebookS::OnFriendsResult(const SocialGraphResult& result) {
    GameControl* gc = GameControl::control;
    WebControl* web = WebControl::control;
    if (gc == nullptr) return;
    gc->newFriendsList.clear();
    friendNamesDict.clear();
    picFetchList.clear();
    bool grown = false;
    if (result.error.empty()) {
        const int32_t old = gc->friend_count;
        gc->friend_count = TotalCount(result.dictionary);
        // The first counted result of a run only sets the baseline: a stored 5 against a received
        // 7 is not growth then, but a later 7 to 9 is.
        grown = already_counted_friends_once && old < gc->friend_count;
        already_counted_friends_once = true;
        if (gc->friend_count < 1) {
            Log::Info("No Friends");
        } else {
            gc->friend_list.clear();
            const nlohmann::json* data = nullptr;
            if (result.dictionary.is_object()) {
                auto it = result.dictionary.find("data");
                if (it != result.dictionary.end() && it->is_array()) data = &*it;
            }
            for (const nlohmann::json& f : data != nullptr ? *data : nlohmann::json::array()) {
                const std::string id = f.is_object() ? TextOf(f, "id") : std::string();
                if (!IsSocialUserId(id)) {
                    Log::Warning("A friend without a user id of digits is left out");
                    continue;
                }
                // friend_list holds the wrapped form, x12x for id 12, while the name map, the
                // picture queue and id_list hold the bare digits.
                gc->friend_list.push_back("x" + id + "x");
                friendNamesDict[id] = TextOf(f, "name");
                picFetchList.push_back(id);
                // id_list is not cleared here, so ids seen earlier stay and repeats must be kept
                // out; RetryProfilePics refills the picture queue from it.
                if (std::ranges::find(gc->id_list, id) == gc->id_list.end()) {
                    gc->id_list.push_back(id);
                }
            }
            if (grown && web != nullptr) web->UpdateFriendCountServer();
        }
    }
    if (web == nullptr) return;
    // One of the two fetches follows every result, an error included; only growth asks for the
    // friends alone.
    if (grown) {
        web->FetchFriends();
    } else {
        web->FetchUserData();
    }
}

void FacebookS::CheckForNewFriends() {
    GameControl* gc = GameControl::control;
    WebControl* web = WebControl::control;
    if (!HasInternet()) {
        check_for_new_friends_pending = true;
        return;
    }
    // Comes before the log-in test, so a player who is not logged in still gets the server
    // information requested until first_time_server_fetch is set.
    if (gc != nullptr && !gc->first_time_server_fetch && web != nullptr) web->GetServerInfo();
    if (!IsLoggedIn()) return;
    // Friends are compared only after the user data has arrived once; until then the check asks
    // for that data instead.
    if (web != nullptr && web->first_fetch_success) {
        sdk->GraphQuery(kQueryFriends,
                        [this](const SocialGraphResult& r) { OnFriendCountCheckResult(r); });
    } else if (web != nullptr) {
        web->FetchUserData();
    }
    if (gc == nullptr) return;
    // Pictures count as complete when the player's own has arrived and there are as many friend
    // pictures as friend records.
    if (!(gc->profile_picture_fetched && gc->pic_dict.size() == gc->friendsBox.size())) {
        RetryProfilePics();
    }
}

void FacebookS::OnFriendCountCheckResult(const SocialGraphResult& result) {
    if (!result.error.empty()) return;
    GameControl* gc = GameControl::control;
    // A change in either direction counts. friend_count is left as it was, because OnFriendsResult
    // needs the old value to tell growth from loss.
    if (gc != nullptr && TotalCount(result.dictionary) != gc->friend_count) {
        OnFriendsResult(result);
    }
}

void FacebookS::HandleUpdateFriendCountServer(const std::string& text) {
    // A reply without any x names no friend and ends here, with no suit changes and no window.
    if (text.find('x') == std::string::npos) return;
    GameControl* gc = GameControl::control;
    if (gc == nullptr) return;
    // The server names the new friends' social ids one after another: x11xx22x.
    int32_t added = 0;
    size_t start = 0;
    while (start <= text.size()) {
        // Cuts at each x: x11xx22x gives empty, 11, empty, 22, empty, so two ids are added. When
        // no x is left, the end is clamped to the text's length, and the start then moves past it
        // and ends the loop.
        const size_t end = std::min(text.find('x', start), text.size());
        const std::string piece = text.substr(start, end - start);
        if (IsSocialUserId(piece)) {
            gc->newFriendsList.push_back(piece);
            ++added;
        } else if (!piece.empty()) {
            Log::Warning("The friend-count reply names a friend id that is not all digits");
        }
        start = end + 1;
    }
    // Only the friends of this reply earn suit changes: the list may still hold those of an
    // earlier reply that were paid already.
    gc->AddSuitChange(gc->gameData.FriendInviteBonus(added));
    if (MainWindow* window = Window()) window->InvokeNewFriendsWindow(added);
}

}  // namespace tw
