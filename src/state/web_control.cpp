/*
 * Builds the game server requests, sends them and sorts out their replies and failures. A public
 * method fills current_request, and SendCurrentRequest() hands out a copy that stays with the
 * reply, so a later request can replace current_request meanwhile. The kind of request travels as
 * a header, and OnRequestFinished() uses it to pick the handler or the retry. Server time has its
 * own completion. Flags allow one save, one user request and one time request at a time, and
 * retries wait as routines until the connection is back.
 */
#include "state/web_control.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "game/engine.h"
#include "platform/core/log.h"
#include "platform/core/log_text.h"
#include "platform/core/scene.h"
#include "platform/core/singleton.h"
#include "platform/data/json_shape.h"
#include "platform/data/md5.h"
#include "platform/net/http_address.h"
#include "platform/ui/text.h"
#include "state/asset_manager.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_loading.h"
#include "state/main_references.h"
#include "state/rank_info.h"
#include "state/server_ping_info.h"
#include "state/server_save_info.h"
#include "state/user_info.h"
#include "windows/main_window.h"

namespace tw {

WebControl* WebControl::control = nullptr;

namespace {

// A kind is marked by a header whose name and value are both the kind, as BuildFormPost() and
// GetServerInfo() set it.
bool Carries(const HttpRequest& request, std::string_view kind) {
    return std::any_of(request.headers.begin(), request.headers.end(),
                       [&](const HttpField& h) { return h.name == kind && h.value == kind; });
}

// The kind of a request as the form-post completion reads it: first match wins.
std::string_view KindOf(const HttpRequest& request) {
    for (const char* kind :
         {WebControl::kSaveUser, WebControl::kFetchUserData, WebControl::kFetchFriends,
          WebControl::kFetchRank, WebControl::kUpdateFriendCount, WebControl::kSavePractice,
          WebControl::kServerInfo}) {
        if (Carries(request, kind)) return kind;
    }
    // No known header gives an empty view, which matches no kind in the comparisons made by the
    // callers.
    return {};
}

bool HasInternet() {
    // A missing FacebookS object counts as no connection, so nothing is sent and retries keep
    // waiting.
    return FacebookS::controls != nullptr && FacebookS::controls->HasInternet();
}

std::string Num(int64_t v) {
    return std::to_string(v);
}

// The hub's shared waits; a scene without the hub waits the same time.
const WaitSeconds& Wait(int seconds) {
    // Static because a reference is returned. Only 5 selects the long wait; another number gives
    // one second.
    static const WaitSeconds one{1.0f}, five{5.0f};
    const Main_References* refs = Main_References::control;
    if (seconds == 5) return refs != nullptr ? refs->waitForSeconds5 : five;
    return refs != nullptr ? refs->waitForSeconds1 : one;
}

// The number of characters (code points) of a UTF-8 text; none when it is not UTF-8.
std::optional<size_t> Utf8Length(std::string_view text) {
    size_t count = 0;
    // The header counts characters while the body advances i by whole sequences. The two bytes C3
    // A9 give more = 1 and cp = 3, then (3 << 6) | 0x29 = 0xE9, and count rises by one.
    for (size_t i = 0; i < text.size(); ++count) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t more = 0;
        uint32_t cp = lead;
        // F5 and above cannot start a character. F4 still can, but F4 90 80 80 decodes to 0x110000
        // and fails the range test below.
        if (lead >= 0xF5) {
            return std::nullopt;
        } else if (lead >= 0xF0) {
            more = 3, cp = lead & 0x07u;
        } else if (lead >= 0xE0) {
            more = 2, cp = lead & 0x0Fu;
        } else if (lead >= 0xC2) {
            more = 1, cp = lead & 0x1Fu;
        } else if (lead >= 0x80) {
            return std::nullopt;  // a continuation byte, or an overlong two-byte lead
        }
        // Keeps text[i + k] inside the view: a lead E2 as the last byte leaves 1 byte where more
        // is 2, so the text is refused.
        if (text.size() - i <= more) return std::nullopt;  // cut off
        for (size_t k = 1; k <= more; ++k) {
            const auto c = static_cast<unsigned char>(text[i + k]);
            if ((c & 0xC0u) != 0x80u) return std::nullopt;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        // Overlong forms, surrogates and what lies past the last code point.
        if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        i += more + 1;
    }
    return count;
}

}  // namespace

void WebControl::Created() {
    ClaimSingleton(control, this);
}

void WebControl::Destroyed() {
    ReleaseSingleton(control, this);
}

void WebControl::Started() {
    gameControl = GameControl::control;
    // Checks early so that a bad setting is logged at start; the verdict is kept for later sends.
    ServerSettingsUsable();
}

double WebControl::UpdateDueIn() const {
    // Zero while the save flag is up, the one case in which Update() has work.
    return gameControl != nullptr && gameControl->invoke_save_user ? 0 : kNotDue;
}

void WebControl::Update() {
    if (gameControl != nullptr && gameControl->invoke_save_user) {
        // However often the flag was raised since the last update, one SaveUser() call answers it,
        // with 0 as the trophy type.
        SaveUser(0);
        gameControl->invoke_save_user = false;
    }
}

bool WebControl::ServerSettingsUsable() {
    // The settings are judged once; a change to the address or salt after that is not noticed.
    if (settingsChecked_) return settingsUsable_;
    settingsChecked_ = true;
    // The address itself is not logged: it may carry credentials.
    if (server_url.empty()) {
        Log::Info("No game server address is set: the game server is not used");
    } else if (std::string why = HttpAddressRefusal(server_url); !why.empty()) {
        Log::Error("The game server address is refused (" + why + "): the game server is not used");
    } else if (server_url.back() != '/') {
        // back() needs the non-empty address that the first branch ensures. The slash matters
        // because file names are appended directly: a base ending in /game would give
        // /gametarn_saveuser2.php.
        Log::Error("The game server address must end in \"/\": the game server is not used");
    } else if (const std::optional<size_t> length = Utf8Length(hash_salt); !length) {
        Log::Error("The request salt is not UTF-8 text: the game server is not used");
    } else if (*length != kSaltLength) {
        // Characters, not bytes: the salt becomes UTF-8 only for the hash.
        Log::Error("The request salt is not " + Num(kSaltLength) +
                   " characters long: the game server is not used");
    } else {
        settingsUsable_ = true;
    }
    return settingsUsable_;
}

// --- Building ----------------------------------------------------------------------------

void WebControl::BuildSaveId() {
    constexpr std::string_view kAlphabet =
        "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // Clearing first makes a new call replace the old id. Five draws from 62 characters give 62^5
    // = 916,132,832 possible ids, and SaveUser() sends the current one.
    save_id.clear();
    for (int i = 0; i < 5; ++i) {
        save_id += kAlphabet[scene().random().Range(0, static_cast<int32_t>(kAlphabet.size()))];
    }
}

std::string WebControl::Md5Sum(std::string_view keyValue) const {
    std::string text(keyValue);
    // The salt goes after the key; the other order would give another hash.
    text += hash_salt;
    return Md5Hex(text);
}

std::string WebControl::BuildFriendIdString() const {
    std::string ids;
    if (gameControl == nullptr) return ids;
    // Ids x1 and x2 become 'x1','x2'; an empty list gives an empty text. The same text also serves
    // as the hash key in FetchFriends().
    for (const std::string& id : gameControl->friend_list) {
        if (!ids.empty()) ids += ',';
        ids += '\'' + id + '\'';
    }
    return ids;
}

HttpRequest WebControl::BuildFormPost(const char* file, const char* kind,
                                      std::vector<HttpField> fields, std::string_view hashKey,
                                      double timeoutSeconds) const {
    HttpRequest r;
    r.method = "POST";
    r.url = server_url + file;
    r.form = std::move(fields);
    // Callers choose the key to hash: a save uses the token followed by the save count, so x1 with
    // 12 saves gives x112.
    r.form.push_back({"hash", Md5Sum(hashKey)});
    r.headers.push_back({kind, kind});
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

namespace {

// The player's figures that the save and the user request both send, in their order: who
// the player is with the all-time trophies, then (after the save's trophy type) the
// results not yet taken and the games played.
std::vector<HttpField> WhoAndTrophies(const GameControl& g) {
    return {{"fb_id", g.fb_token},
            {"fb_name", g.fbname},
            {"saves", Num(g.saves)},
            {"trophies_diamond", Num(g.trophies_diamond)},
            {"trophies_gold", Num(g.trophies_gold)},
            {"trophies_silver", Num(g.trophies_silver)},
            {"trophies_bronze", Num(g.trophies_bronze)}};
}
void AddUnsentAndGames(const GameControl& g, std::vector<HttpField>& fields) {
    // CarriedResults() looks up the five names ending in _other in the sent form; a renamed field
    // would be read there as 0.
    fields.insert(fields.end(), {{"trophies_diamond_other", Num(g.trophies_diamond_other)},
                                 {"trophies_gold_other", Num(g.trophies_gold_other)},
                                 {"trophies_silver_other", Num(g.trophies_silver_other)},
                                 {"trophies_bronze_other", Num(g.trophies_bronze_other)},
                                 {"games_played_other", Num(g.games_played_other)},
                                 {"games_played", Num(g.games_played)},
                                 {"games_played_current", Num(g.games_played_current)}});
}

}  // namespace

// Builds the request from the present figures before it decides on sending. With a retry waiting
// or a save under way nothing is sent now, but last_save_request already holds the newest figures.
void WebControl::SaveUser(int32_t trophyType) {
    if (gameControl == nullptr) return;
    const GameControl& g = *gameControl;
    std::vector<HttpField> fields = WhoAndTrophies(g);
    fields.push_back({"trophy_type", Num(trophyType)});
    AddUnsentAndGames(g, fields);
    fields.push_back({"rating_version", Num(g.gameData.rating_version)});
    fields.push_back({"save_id", save_id});
    current_request = BuildFormPost("tarn_saveuser2.php", kSaveUser, std::move(fields),
                                    g.fb_token + Num(g.saves));
    last_save_request = current_request;
    // Saves one after another: parallel chains of retries would multiply the requests.
    if (saveRetryWaiting_) return;  // the retry sends this one
    if (saveSending_) {
        // One flag, not a queue: three saves made during a send lead to one follow-up, which
        // EndSave() builds anew with the last trophy type.
        saveFollowing_ = true;
        followingTrophyType_ = trophyType;
        return;
    }
    // False when the request could not go out, so the next save is free to try.
    saveSending_ = SendCurrentRequest(Completion::FormPost);
}

void WebControl::FetchUserData() {
    if (!SendUserRequest()) return;
    // The loading panel shows only for a request on its way: nothing would hide it else.
    if (first_fetch_success) gameControl->connecting = true;
}

bool WebControl::SendUserRequest() {
    if (gameControl == nullptr) return false;
    GameControl& g = *gameControl;
    // A log-in starts only from the player's own action, never from a fetch.
    if (g.fb_token.find('x') == std::string::npos) {
        Log::Info("EMPTY TOKEN: no user request without a social id");
        // No reply will follow, so the flag is set here, as SendCurrentRequest() does when it
        // cannot send.
        g.internet_loaded = true;
        return false;
    }
    // One user request at a time: its reply, or its failure, decides what comes next.
    if (fetching_user_data || userRetryWaiting_) return false;
    std::vector<HttpField> fields = WhoAndTrophies(g);
    AddUnsentAndGames(g, fields);
    const int32_t lastTrophy = Engine::main != nullptr ? Engine::main->last_trophy_earned : 0;
    fields.push_back({"last_trophy_earned", Num(lastTrophy)});
    fields.push_back({"id_string", BuildFriendIdString()});
    current_request = BuildFormPost("tarn_getuser2.php", kFetchUserData, std::move(fields),
                                    g.fb_token, kUserFetchTimeoutSeconds);
    if (!SendCurrentRequest(Completion::FormPost)) return false;
    // Raised only after a successful send: otherwise no reply would come to clear it, and later
    // user requests would be refused.
    fetching_user_data = true;
    return true;
}

// Hands over results left in the _other counters by sending an ordinary user request, whose form
// carries them. One counter above zero is enough.
void WebControl::SendKeptResults() {
    if (gameControl == nullptr || !ServerSettingsUsable()) return;
    const GameControl& g = *gameControl;
    const bool kept = g.trophies_diamond_other > 0 || g.trophies_gold_other > 0 ||
                      g.trophies_silver_other > 0 || g.trophies_bronze_other > 0 ||
                      g.games_played_other > 0;
    if (!kept || g.fb_token.find('x') == std::string::npos) return;
    // A save or user request on its way (or waiting for its retry) carries them, and so
    // does the save of a game on its finish.
    if (SaveOnItsWay() || fetching_user_data || userRetryWaiting_) return;
    if (Engine::main != nullptr && Engine::main->finishing) return;
    // OnRequestFinished() takes this mark back; it is false when nothing was sent.
    handingOver_ = SendUserRequest();
}

namespace {
// The loading panel says what it waits for while the boards are refreshed.
void ShowUpdating(GameControl& g) {
    const Main_References* refs = Main_References::control;
    if (refs != nullptr && refs->mainLoadingScript != nullptr &&
        refs->mainLoadingScript->loadingText != nullptr) {
        refs->mainLoadingScript->loadingText->text = "Updating...";
    }
    g.connecting = true;
}
}  // namespace

void WebControl::FetchFriends() {
    if (gameControl == nullptr) return;
    const std::string ids = BuildFriendIdString();
    current_request =
        BuildFormPost("tarn_getfriends.php", kFetchFriends, {{"id_string", ids}}, ids);
    current_request.maxReplyBytes = kFriendsReplyMaxBytes;
    // The send comes first in the condition: the flags after it decide only on the panel, never on
    // whether the request goes out.
    if (SendCurrentRequest(Completion::FormPost) && first_fetch_success &&
        first_fetch_friends_facebook_success && !quietFriends_) {
        ShowUpdating(*gameControl);
    }
}

void WebControl::FetchRank() {
    if (gameControl == nullptr) return;
    const std::string& token = gameControl->fb_token;
    current_request = BuildFormPost("tarn_getrank.php", kFetchRank, {{"fb_id", token}}, token);
    if (SendCurrentRequest(Completion::FormPost) && first_fetch_success &&
        first_fetch_friends_facebook_success) {
        ShowUpdating(*gameControl);
    }
}

void WebControl::UpdateFriendCountServer() {
    if (gameControl == nullptr) return;
    const std::string& token = gameControl->fb_token;
    current_request = BuildFormPost("tarn_update_friend_count.php", kUpdateFriendCount,
                                    {{"fb_id", token}}, token);
    SendCurrentRequest(Completion::FormPost);
}

void WebControl::SavePracticeString() {
    const Engine* engine = Engine::main;
    // Without an engine an empty string and difficulty 0 are still sent; the string is also the
    // hash key.
    const std::string practice = engine != nullptr ? engine->suitChangePracticeString : "";
    const int32_t difficulty = engine != nullptr ? engine->practice_string_difficulty : 0;
    current_request =
        BuildFormPost("tarn_practice.php", kSavePractice,
                      {{"practice_string", practice}, {"difficulty", Num(difficulty)}}, practice);
    SendCurrentRequest(Completion::FormPost);
}

void WebControl::GetServerInfo() {
    if (getting_server_info) return;
    // Set before the send because SendCurrentRequest() clears it when nothing can go out. Set
    // afterwards, it would stay up and block later calls.
    getting_server_info = true;
    HttpRequest r;
    r.method = "GET";
    r.url = server_url + "tarn_gettime.php";
    r.headers.push_back({kServerInfo, kServerInfo});
    current_request = std::move(r);
    SendCurrentRequest(Completion::ServerInfo);
}

// --- Sending -----------------------------------------------------------------------------

bool WebControl::SendCurrentRequest(Completion completion) {
    if (http != nullptr && HasInternet() && ServerSettingsUsable()) {
        // The reply may come after this object is gone; the weak pointer then fails to lock and
        // the reply is dropped.
        std::weak_ptr<WebControl*> alive = self_;
        // The completion needs the kind and figures of its own request, and current_request may
        // have been rebuilt by then.
        HttpRequest request = current_request;
        http->Send(current_request,
                   [alive, request = std::move(request), completion](const HttpResponse& response) {
                       auto self = alive.lock();
                       if (!self) return;
                       if (completion == Completion::ServerInfo) {
                           (*self)->OnServerInfoFinished(request, response);
                       } else {
                           (*self)->OnRequestFinished(request, response);
                       }
                   });
        return true;
    }
    // Nothing will ever answer: whoever waits on this request stops waiting, and a loading
    // panel shown for it hides.
    const std::string_view kind = KindOf(current_request);
    if (kind == kServerInfo) getting_server_info = false;
    if (kind == kFetchFriends) EndFriendsWait();
    if (kind == kFetchRank) fetching_rank_data = false;
    if (gameControl != nullptr) gameControl->internet_loaded = true;
    // Saves and user requests have no branch above: their callers learn of the failure from this
    // result.
    return false;
}

// --- Completions -------------------------------------------------------------------------

bool WebControl::IsFileNotFound(std::string_view text) {
    return text.find("resource you are looking for") != std::string_view::npos;
}

bool WebControl::ReplyFitsKind(const HttpRequest& request, std::string_view text) {
    const std::string_view kind = KindOf(request);
    if (kind == kSaveUser) return IsJsonRecordText<ServerSaveInfo>(text);
    if (kind == kFetchUserData) {
        // This plain text is a proper answer. Taken as malformed, it would lead through
        // HandleErrorReply() to another fetch instead of HandleFetchUserData().
        return text == "user does not exist" || IsJsonRecordText<UserInfo>(text);
    }
    // An empty friends reply is the server's word for "no friends"; the handler logs it,
    // and it tells a broken array itself (the reply is parsed once, there).
    if (kind == kFetchFriends) return text.empty() || LooksLikeJsonArray(text);
    if (kind == kFetchRank) return IsJsonRecordText<RankInfo>(text);
    if (kind == kServerInfo) return IsJsonRecordText<ServerPingInfo>(text);
    return true;  // the friend-count and practice replies are plain text
}

// Reads the figures back from the sent form, since the counters may have grown meanwhile: with 2
// games sent and a third finished before the reply, games_played is 2.
ResultsSent WebControl::CarriedResults(const HttpRequest& request) {
    ResultsSent sent;
    const std::pair<const char*, int32_t ResultsSent::*> fields[] = {
        {"trophies_diamond_other", &ResultsSent::trophies_diamond},
        {"trophies_gold_other", &ResultsSent::trophies_gold},
        {"trophies_silver_other", &ResultsSent::trophies_silver},
        {"trophies_bronze_other", &ResultsSent::trophies_bronze},
        {"games_played_other", &ResultsSent::games_played}};
    for (const auto& [name, member] : fields) {
        for (const HttpField& f : request.form) {
            if (f.name != name) continue;
            // from_chars leaves v alone when it finds no number, so such a field counts as 0.
            int32_t v = 0;
            std::from_chars(f.value.data(), f.value.data() + f.value.size(), v);
            sent.*member = v;
        }
    }
    return sent;
}

void WebControl::OnRequestFinished(const HttpRequest& request, const HttpResponse& response) {
    const std::string_view kind = KindOf(request);
    // The friends that the reply of a hand-over asks for come without the loading panel.
    const bool handingOver = kind == kFetchUserData && std::exchange(handingOver_, false);
    if (kind == kFetchUserData) {
        fetching_user_data = false;
        userRetryQuiet_ = handingOver;
    }
    // Must be down before the branches below: EndSave() may call SaveUser(), which would only
    // queue another save while it is up.
    if (kind == kSaveUser) saveSending_ = false;
    if (!response.responded) {
        HandleNullResponse(request);
        return;
    }
    const std::string& text = response.body;
    // The tests run from coarse to fine: no response, missing page, reported error, wrong shape.
    // Only a text that passes them all reaches a handler.
    if (IsFileNotFound(text)) {
        Log::Warning("FILE NOT FOUND");
        HandleFileNotFound(request);
        return;
    }
    GameControl& g = *gameControl;
    if (g.ErrorCheck(text)) {
        HandleErrorReply(request);
        return;
    }
    if (!ReplyFitsKind(request, text)) {
        Log::Warning("Malformed reply to " + std::string(kind) + ": " + LogSafeText(text));
        HandleErrorReply(request);
        return;
    }
    if (kind == kSaveUser) {
        g.HandleSaveUser(text, CarriedResults(request));
        // Comes after the handler, so a follow-up save is built from the figures it leaves.
        EndSave(true);
    } else if (kind == kFetchUserData) {
        // Up only while the handler runs: a FetchFriends() call made inside it reads the flag and
        // leaves out the panel.
        quietFriends_ = handingOver;
        g.HandleFetchUserData(text, CarriedResults(request));
        quietFriends_ = false;
    } else if (kind == kFetchFriends) {
        g.HandleFetchFriends(text);
    } else if (kind == kFetchRank) {
        g.HandleFetchRank(text);
    } else if (kind == kUpdateFriendCount) {
        if (FacebookS::controls != nullptr)
            FacebookS::controls->HandleUpdateFriendCountServer(text);
    } else {
        Log::Error("ERROR no matching header found");
    }
}

void WebControl::HandleErrorReply(const HttpRequest& request) {
    const std::string_view kind = KindOf(request);
    if (kind == kSaveUser) {
        ScheduleSaveRetry();
    } else if (kind == kFetchUserData) {
        ScheduleUserFetch();
    } else if (kind == kFetchRank) {
        fetch_rank_null = true;
        fetching_rank_data = false;
    } else if (kind == kFetchFriends) {
        EndFriendsWait();
    }
    gameControl->internet_loaded = true;
}

void WebControl::OnServerInfoFinished(const HttpRequest& request, const HttpResponse& response) {
    if (!response.responded) {
        getting_server_info = false;
        HandleNullResponse(request);
        return;
    }
    const std::string& text = response.body;
    if (IsFileNotFound(text)) {
        // The flag stays set: the time is not asked for again in this run.
        Log::Warning("FILE NOT FOUND");
        HandleFileNotFound(request);
        return;
    }
    // Cleared before a retry is started: GetServerInfo() returns at once while it is set.
    getting_server_info = false;
    const bool error = gameControl->ErrorCheck(text);
    if (!error && !ReplyFitsKind(request, text)) {
        Log::Warning("Malformed reply to server_info: " + LogSafeText(text));
    }
    if (error || !ReplyFitsKind(request, text)) {
        StartRoutine(RetryGetServerInfo());
        Log::Warning("ErrorServerInfo");
        return;
    }
    if (AssetManager::control != nullptr) AssetManager::control->HandleGetServerInfo(text);
}

void WebControl::HandleNullResponse(const HttpRequest& request) {
    // No response may mean no connection: the checker looks again before more goes out.
    if (FacebookS::controls != nullptr) FacebookS::controls->RecheckInternet();
    // Until the first user fetch has succeeded, a missing response to another kind of request also
    // leads to a new one. After that a lost user request is not repeated from here, as the chain
    // below has no branch for it.
    if (!first_fetch_success) ScheduleUserFetch();
    std::string line = "ERROR response was null for ";
    const std::string_view kind = KindOf(request);
    if (kind == kSaveUser) {
        line += kind;
        ScheduleSaveRetry();
    } else if (kind == kFetchRank) {
        line += kind;
        fetch_rank_null = true;
        fetching_rank_data = false;
    } else if (kind == kServerInfo) {
        line += kind;
        StartRoutine(RetryGetServerInfo());
    } else if (kind == kFetchFriends) {
        EndFriendsWait();
    }
    Log::Warning(line);
    gameControl->internet_loaded = true;
}

void WebControl::HandleFileNotFound(const HttpRequest& request) {
    const std::string_view kind = KindOf(request);
    if (kind == kFetchRank) {
        // A failed fetch for the opener that waits: it shows page 53 itself and opens no
        // ranking over it.
        fetch_rank_null = true;
        fetching_rank_data = false;
    } else if (kind == kFetchFriends) {
        EndFriendsWait();
    } else if (kind == kSaveUser) {
        EndSave(false);  // the server has no save page: nothing follows
    }
    gameControl->internet_loaded = true;
}

void WebControl::EndFriendsWait() {
    // A failed friends fetch is told by two flags together: fetching is over, and it brought
    // nothing. Failed rank fetches use their own pair the same way.
    fetching_friend_data = false;
    fetch_friends_null = true;
}

// --- Retries -----------------------------------------------------------------------------

void WebControl::ScheduleUserFetch() {
    // A new retry is pointless while one waits or a request is under way, and SendUserRequest()
    // would refuse it.
    if (fetching_user_data || userRetryWaiting_) return;
    if (gameControl == nullptr || gameControl->fb_token.find('x') == std::string::npos) return;
    StartRoutine(RetryFetchUserData());
}

void WebControl::ScheduleSaveRetry() {
    if (Engine::main != nullptr) Engine::main->server_save_error = true;
    // The retry sends the latest save, so a save built meanwhile needs no send of its own.
    saveFollowing_ = false;
    if (!saveRetryWaiting_) StartRoutine(RetrySave());
}

void WebControl::EndSave(bool saved) {
    // Taken whether or not the save worked, so after a missing save page the following save is
    // dropped.
    const bool following = std::exchange(saveFollowing_, false);
    if (saved && following) SaveUser(followingTrophyType_);
}

namespace {
// Offline nothing goes out: a retry waits for the verified connection, then sends.
WaitUntil Verified() {
    return WaitUntil{[] { return HasInternet(); }};
}
}  // namespace

Routine WebControl::RetrySave() {
    saveRetryWaiting_ = true;
    co_await Wait(1);
    co_await Verified();
    // Up during both waits, so saves made then only replace last_save_request; two of them before
    // the connection returns still end in one request with the newer figures. Lowered before
    // sending so that later saves follow the normal path.
    saveRetryWaiting_ = false;
    RetrySaveFinal();
}

void WebControl::RetrySaveFinal() {
    current_request = last_save_request;
    // Goes around SaveUser(), so the stored request is sent as it was built, and saveSending_ has
    // to be kept here too.
    saveSending_ = SendCurrentRequest(Completion::FormPost);
}

Routine WebControl::RetryFetchUserData() {
    // A hand-over is tried again as it went: without the loading panel.
    const bool quiet = std::exchange(userRetryQuiet_, false);
    userRetryWaiting_ = true;
    co_await Wait(1);
    co_await Verified();
    // Must be lowered before the calls below, since SendUserRequest() returns false while it is
    // up.
    userRetryWaiting_ = false;
    if (quiet) {
        handingOver_ = SendUserRequest();
    } else {
        FetchUserData();
    }
}

Routine WebControl::RetryGetServerInfo() {
    co_await Wait(5);
    co_await Verified();
    // A missing or bad reply to this one starts the routine again; a missing page ends the asking,
    // as its flag stays set.
    GetServerInfo();
}

}  // namespace tw
