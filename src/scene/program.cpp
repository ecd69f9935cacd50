#include "scene/program.h"

#include <chrono>
#include <cstdio>

#include "platform/app/config.h"
#include "platform/app/headless.h"
#include "platform/app/library_preload.h"
#include "platform/app/options.h"
#include "platform/app/paths.h"
#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "platform/app/url_opener.h"
#include "platform/app/window.h"
#include "platform/art/art_cache.h"
#include "platform/audio/audio_device.h"
#include "platform/audio/null_audio_backend.h"
#include "platform/audio/sdl_mixer_backend.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/data/folder_lock.h"
#include "platform/data/safe_file.h"
#include "platform/input/pointer_input.h"
#include "platform/net/curl_http_client.h"
#include "platform/social/kept_session.h"
#include "scene/scene_builder.h"
#include "state/game_control.h"
#include "state/sound/clip_making.h"

namespace tw {

int RunProgram(const std::vector<std::string>& args) {
    OptionsResult parsed = ParseOptions(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "tarnwick: %s\n%s", parsed.error.c_str(), Usage().c_str());
        return 2;
    }
    const ProgramOptions& o = parsed.options;
    if (o.help) {
        std::fputs(Usage().c_str(), stdout);
        return 0;
    }
    // The sound clips are made on worker threads while SDL starts and the art is drawn;
    // the builder takes them, and this object joins its workers on every way out.
    ClipMaking clips;

    Paths paths = Paths::Resolve(o.dataDir);
    Config config;
    config.LoadFile(paths.configDir / Config::kFileName);
    config.LoadEnvironment();
    for (const std::string& a : o.assignments) {
        std::string error;
        if (!config.Assign(a, error)) {
            std::fprintf(stderr, "tarnwick: --set: %s\n%s", error.c_str(), Usage().c_str());
            return 2;
        }
    }
    if (!paths.CreateDataFolder()) return 1;
    // One copy of the game per data folder, for the whole run: a second one would save
    // its own state over the first one's. It leaves before touching anything.
    FolderLock lock(paths.dataDir);
    if (lock.status() == FolderLock::Status::Busy) {
        std::fprintf(stderr, "tarnwick: the game is already running with the folder %s\n",
                     paths.dataDir.c_str());
        return 1;
    }
    if (lock.status() == FolderLock::Status::Failed) {
        Log::Warning(lock.error() + "; another copy of the game could use the folder too");
    }
    // With the folder ours, what interrupted writes left is stale.
    constexpr const char* kSettingsFileName = "settings.json";
    RemoveStaleTemporaryFiles(
        paths.dataDir, {GameControl::kSaveFileName, kSettingsFileName, KeptSession::kFileName});
    paths.CreateCacheFolder();

    SdlContext sdl(!o.headless);
    if (!sdl.ok()) {
        Log::Error(sdl.error() + (o.headless ? "" : " (no display? try --headless)"));
        return 1;
    }

    // The audio device outlives the scene. A null device keeps track of what would play,
    // by the scene's real time (read only while the scene lives); in the window the
    // mixer, opened on a thread of its own, takes over between two frames once it is open.
    MixerOpening mixer(!o.headless);
    const Scene* clockScene = nullptr;
    AudioDevice audio(std::make_unique<NullAudioBackend>([&clockScene] {
        return clockScene != nullptr ? clockScene->time().realtimeSinceStartup : 0.0;
    }));

    // Headless runs keep an exact clock; the window keeps real time.
    auto manual = std::make_unique<ManualClock>();
    ManualClock* manualClock = manual.get();
    std::unique_ptr<Clock> clock = o.headless
                                       ? std::unique_ptr<Clock>(std::move(manual))
                                       : std::unique_ptr<Clock>(std::make_unique<SteadyClock>());
    Scene scene(std::move(clock));
    uint64_t seed =
        o.seed ? *o.seed
               : static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
    scene.random().Seed(seed);
    clockScene = &scene;
    scene.UseSettings(std::make_unique<SettingsStore>(paths.dataDir / kSettingsFileName));
    PointerInput pointerInput(scene);
    // Outlives the scene: transfers still running at the end are dropped unanswered.
    CurlHttpClient http;

    // Pixels are only drawn when something will show them.
    ArtBook art(!o.headless || !o.screenshot.empty());
    ArtCache artCache(paths.cacheDir);
    art.UseCache(&artCache);
    // Headless runs only record the addresses the game would open.
    UrlOpener urlOpener(!o.headless);
    SceneBuilder builder(scene, art,
                         SceneServices{&audio, &pointerInput, paths.dataDir, &http, &config,
                                       &urlOpener, paths.cacheDir, &clips, o.developer});
    builder.Build();
    artCache.SaveInBackground(scene);
    MixerHandOver mixerHandOver(mixer, audio, scene);
    LibraryPreload preload;

    if (o.headless) {
        RunHeadless(scene, *manualClock, o.frames, o.dt.value_or(1.0f / 60.0f));
    } else {
        Window window;
        if (!window.Open("Tarnwick")) return 1;
        window.pointerSink = &pointerInput;
        window.Run(scene, o.frames, o.dt);
    }
    artCache.Save();
    if (!o.screenshot.empty() && !WriteScreenshot(scene, o.screenshot)) return 1;
    return 0;
}

}  // namespace tw
