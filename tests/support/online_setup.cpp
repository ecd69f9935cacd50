/*
 * Plays the whole game scene against local servers: server_ speaks the game's protocol and probe_
 * answers the reachability check. The constructor prepares the replies, the settings and the
 * profile, then builds the scene; tests move it on with Frame, mostly through Run and RunUntil.
 * After each of these frames Note records the windows, the icon states and the social screen, so
 * that a test can ask later what was shown. Launch brings the game to its idle start, and LogIn
 * goes through the menu as a player would.
 */
#include "online_setup.h"

#include <chrono>
#include <span>
#include <thread>
#include <utility>

#include "platform/anim/panel_animator.h"
#include "platform/data/nrbf_reader.h"
#include "platform/data/safe_file.h"
#include "platform/social/local_social_sdk.h"
#include "platform/ui/overlay_card.h"
#include "state/main_loading.h"

namespace tw::test {

namespace {

using Server = GameServerFixture;

constexpr const char* kAnn =
    R"({"user_id": "123", "first_name": "Ann", "logged_in": %s, "friend_total": 1,
        "friends": [{"id": "11", "name": "Bo"}]})";

// Puts a bare true or false in place of the %s, so logged_in is a JSON boolean and not a string.
std::string Profile(bool loggedIn) {
    std::string text = kAnn;
    text.replace(text.find("%s"), 2, loggedIn ? "true" : "false");
    return text;
}

// A server that knows Ann: her record, one friend, a rank, and a save that counts.
constexpr const char* kUser =
    R"({"saves":3,"trophies_diamond":0,"games_played":2,"games_played_current":1,)"
    R"("friend_count_server":"","trophyJson":"","last_server_update":"2026-12-30 08:00",)"
    R"("player_rank":0,"total_players":0})";
constexpr const char* kFriends = R"([{"fb_name":"Bo","fb_id":"x11x","trophies_gold":2}])";
// kRank, kSave and kTime all give version_game_data 5 and rating_version 1; change them together,
// or the replies contradict each other.
constexpr const char* kRank =
    R"({"player_rank":4,"total_players":40,"rating_version":1,"version_game_data":5})";
constexpr const char* kSave =
    R"({"result":"ok","current_rating":5000,"rating_version":1,"trophy_type_added":1,)"
    R"("already_saved":false,"trophyJson":"","version_game_data":5,"is_rolling":0,)"
    R"("rolled_over":false})";
constexpr const char* kTime =
    R"({"dateTime":"2026-12-31 01:00:00","version_game_data":5,"seasonal_active":true,)"
    R"("rating_version":1,"dateSeasonEnd":"2027-01-31 00:00:00","version_build":1})";

// ServerAnswersAll walks this list, so a protocol file left out here would keep its earlier reply.
const char* const kFiles[] = {
    "tarn_gettime.php", "tarn_saveuser2.php",           "tarn_getuser2.php", "tarn_getfriends.php",
    "tarn_getrank.php", "tarn_update_friend_count.php", "tarn_practice.php"};

}  // namespace

OnlineSetup::OnlineSetup(const Settings& settings, uint64_t seed)
    : seed_(seed), server_(settings.salt) {
    // The replies are in place before the scene exists, so even its first request finds one
    // instead of the 404 page.
    ProbeAnswers(true);
    ServerAnswersWell();
    // The client gets the same salt as server_, or Check would report every hash as wrong.
    std::vector<std::string> config = {"server_url=", "request_salt=" + settings.salt};
    if (settings.server) config.push_back("server_url=" + server_.url());
    if (settings.probe) {
        config.push_back("reachability_url=" + probe_.url() + kProbeFile);
    }
    if (settings.profile) {
        testing::WriteText(folder_ / "profile.json", Profile(settings.rememberedLogIn));
        config.push_back("social_profile=" + (folder_ / "profile.json").string());
    }
    config_ = std::move(config);
    game_ = std::make_unique<GameFlowScene>(folder_.path(), seed_, config_, &http_);
    sdk_ = game_->scene.FindComponent<LocalSocialSdk>(true);
    noting_ = true;
}

// Starts the game again on the same folder and settings, so files written by the last run are
// there. The old scene must be gone before the new one is built, and sdk_ is looked up again
// because it pointed into the old one. The servers keep their replies, and frames_ goes on
// counting.
void OnlineSetup::Restart() {
    game_.reset();
    game_ = std::make_unique<GameFlowScene>(folder_.path(), seed_, config_, &http_);
    sdk_ = game_->scene.FindComponent<LocalSocialSdk>(true);
    windowsSeen_.clear();
    socialScreenSeen_ = false;
    iconStates_.clear();
}

OnlineSetup::~OnlineSetup() {
    game_.reset();  // the scene goes before the client it talks through
}

// Offline is a connection closed without any answer, not an error page. It is a standing reply, so
// a test can switch it during a run.
void OnlineSetup::ProbeAnswers(bool online) {
    probe_.Answer(kProbeFile, online ? Server::Reply{Server::Mode::Body, "tarnwick-online"}
                                     : Server::Reply{Server::Mode::Close});
}

void OnlineSetup::ServerAnswersAll(const Server::Reply& reply) {
    for (const char* file : kFiles) server_.Answer(file, reply);
}

// Also puts back the good replies after ServerAnswersAll.
void OnlineSetup::ServerAnswersWell() {
    const std::pair<const char*, const char*> replies[] = {
        {"tarn_gettime.php", kTime},   {"tarn_saveuser2.php", kSave},
        {"tarn_getuser2.php", kUser},  {"tarn_getfriends.php", kFriends},
        {"tarn_getrank.php", kRank},   {"tarn_update_friend_count.php", ""},
        {"tarn_practice.php", "saved"}};
    for (const auto& [file, body] : replies) server_.Answer(file, {Server::Mode::Body, body});
}

void OnlineSetup::Frame() {
    game_->Frame();
    ++frames_;
    Note();
    // Game time moves by kFrame, but the servers work on threads in real time; the pause gives
    // them a chance to answer before the game's timeouts run out.
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void OnlineSetup::Run(float seconds) {
    for (float t = 0; t < seconds; t += GameFlowScene::kFrame) Frame();
}

// Tests the condition before each frame, so one that already holds costs no frame, and once more
// after the last.
bool OnlineSetup::RunUntil(const std::function<bool()>& done, float seconds) {
    for (float t = 0; t < seconds; t += GameFlowScene::kFrame) {
        if (done()) return true;
        Frame();
    }
    return done();
}

float OnlineSetup::Now() const {
    return static_cast<float>(frames_) * GameFlowScene::kFrame;
}

bool OnlineSetup::Launch() {
    GameFlowScene& g = *game_;
    // These settings are written before the frames below run, so that the intro rules and one-time
    // help count as done.
    g.scene.settings().SetInt("IntroRules", 1);
    for (const char* key : Engine::kOneTimeHelpKeys) g.scene.settings().SetInt(key, 1);
    return RunUntil([&] { return g.engine->game_started && g.Idle(); }, 120);
}

bool OnlineSetup::LogIn() {
    GameFlowScene& g = *game_;
    LocalSocialSdk* sdk = sdk_;
    if (sdk == nullptr || sdk->screen == nullptr) return false;
    // Keeps the windows and the social screen of the login out of the notes; icon states are still
    // recorded.
    noting_ = false;
    g.Tap(g.header->buttonMenu->object());
    Run(1);
    MainWindow& window = *g.mainWindow;
    SceneObject* login =
        window.buttonLoginFacebookBackground != nullptr
            ? window.buttonLoginFacebookBackground->object().FindChild("ButtonLoginFacebook")
            : nullptr;
    if (login == nullptr || !login->activeInHierarchy()) return false;
    g.Tap(*login);
    if (!RunUntil([&] { return sdk->screen->shown(); }, 2)) return false;
    g.Tap(sdk->screen->right->object());  // "Continue as Ann"
    const bool in = RunUntil([&] { return g.social->first_login_success; }, 10);
    Run(2);
    const bool closed = g.CloseWindow();
    Run(1);
    noting_ = true;
    return in && closed;
}

void OnlineSetup::PlayToADiamond() {
    GameFlowScene& g = *game_;
    g.Lay({{5, 1}, {5, 2}});
    // Runs the scene directly and not through Frame, so this time is neither counted in Now nor
    // seen by Note.
    g.Run(0.2f);
    g.Drag(1, 0);
}

bool OnlineSetup::TrophyDelivered(float seconds) {
    // Counted on entry, so only a delivery after this call satisfies the wait.
    const int32_t before = game_->Deliveries();
    return RunUntil([&] { return game_->Deliveries() > before; }, seconds);
}

// Reads what is on disk, not the live state of the game. A missing file, one that cannot be read
// within the 1 MiB limit, a broken stream and a record that does not convert all give nullopt.
std::optional<PlayerData> OnlineSetup::SaveFile() const {
    const FileReadResult bytes = ReadWholeFile(folder_ / GameControl::kSaveFileName, 1 << 20);
    if (bytes.status != FileReadResult::Status::Ok) return std::nullopt;
    std::span<const uint8_t> raw(reinterpret_cast<const uint8_t*>(bytes.bytes.data()),
                                 bytes.bytes.size());
    Result<NrbfObject> stream = ReadNrbf(raw);
    if (!stream.ok()) return std::nullopt;
    Result<PlayerData> record = PlayerData::FromNrbf(*stream);
    if (!record.ok()) return std::nullopt;
    return *record;
}

bool OnlineSetup::loadingPanelShown() const {
    const MainLoading* loading = game_->refs->mainLoadingScript;
    return loading != nullptr && loading->panel_shown;
}

// 0 when the icon is absent or inactive, 2 when its colour is full green, 1 with any other colour.
int32_t OnlineSetup::InternetIcon() const {
    const Image* icon = game_->header->iconInternet;
    if (icon == nullptr || !icon->object().activeInHierarchy()) return 0;
    return icon->color == Color{0, 1, 0, 1} ? 2 : 1;
}

void OnlineSetup::Note() {
    const int32_t icon = InternetIcon();
    // Only changes are kept: frames with 0, 0, 1, 1, 2, 1 leave 0, 1, 2, 1.
    if (iconStates_.empty() || iconStates_.back() != icon) iconStates_.push_back(icon);
    if (!noting_) return;
    const MainWindow& window = *game_->mainWindow;
    if (window.window_is_active) {
        // Window 9 is noted by its help page plus 100, so page 3 becomes 103 and is not mistaken
        // for window 3.
        windowsSeen_.insert(window.current_window == 9 ? 100 + window.current_help_window
                                                       : window.current_window);
    }
    if (sdk_ != nullptr && sdk_->CoversGame()) socialScreenSeen_ = true;
}

}  // namespace tw::test
