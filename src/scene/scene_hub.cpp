/*
 * Creates the shared objects the rest of the scene leans on: the reference hub with its art,
 * player state, sound, web access, assets and the engine. Outside services come in through
 * services_; where one is tested for null here, the setup that depends on it is skipped.
 * BuildHeader finds Main_References, HeaderFooter and Engine by type and follows
 * engine.trophyAnim, so BuildHub has to run before it. Creation order matters inside BuildHub as
 * well, because some setup reaches earlier objects through static pointers.
 */
#include <algorithm>
#include <cmath>

#include "game/card_art.h"
#include "game/engine.h"
#include "platform/anim/panel_animation_settings.h"
#include "platform/anim/panel_animator.h"
#include "platform/app/config.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/net/http_pump.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/loading_effect.h"
#include "platform/ui/text.h"
#include "scene/scene_builder.h"
#include "scene/scene_parts.h"
#include "state/ad_control.h"
#include "state/asset_manager.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/hub_art.h"
#include "state/internet_retry.h"
#include "state/main_loading.h"
#include "state/main_references.h"
#include "state/sound/clip_making.h"
#include "state/sound/sound_bank.h"
#include "state/sound_controller.h"
#include "state/web_control.h"
#include "windows/header_footer.h"
#include "windows/trophy_anim.h"

namespace tw {
namespace {

// The sound controller's clip fields by the names the sound bank makes them under.
// The clips come from `making` when the program started them early, else they are made here.
void AssignClips(SoundController& sound, ClipMaking* making) {
    // Maps each clip name to the address of its field, so clips can arrive in any order. A new
    // sound needs an entry here as well as a field; without the entry its clip is dropped
    // silently.
    const std::pair<std::string_view, AudioClipRef*> fields[] = {
        {"m_Music", &sound.m_Music},
        {"m_Shuffle", &sound.m_Shuffle},
        {"m_DealCard", &sound.m_DealCard},
        {"m_CardLand", &sound.m_CardLand},
        {"m_MovePile", &sound.m_MovePile},
        {"m_MoveFinish", &sound.m_MoveFinish},
        {"m_MoveFail", &sound.m_MoveFail},
        {"m_TrophyFade", &sound.m_TrophyFade},
        {"m_TrophyDeliver", &sound.m_TrophyDeliver},
        {"m_AwardDiamond", &sound.m_AwardDiamond},
        {"m_AwardGold", &sound.m_AwardGold},
        {"m_AwardSilver", &sound.m_AwardSilver},
        {"m_AwardBronze", &sound.m_AwardBronze},
        {"m_Finish", &sound.m_Finish},
        {"m_ScaleIn", &sound.m_ScaleIn},
        {"m_ComboCountReached", &sound.m_ComboCountReached},
        {"m_Fail", &sound.m_Fail},
        {"m_Unlock", &sound.m_Unlock},
        {"m_DefaultWindowIn", &sound.m_DefaultWindowIn},
        {"m_DefaultWindowOut", &sound.m_DefaultWindowOut},
        {"m_Error", &sound.m_Error},
        {"m_Play", &sound.m_Play},
    };
    std::vector<AudioClipRef> clips =
        making != nullptr ? making->Take() : SoundBank::MakeAllClips();
    for (const AudioClipRef& clip : clips) {
        auto it = std::find_if(std::begin(fields), std::end(fields),
                               [&](const auto& f) { return f.first == clip->name(); });
        // A clip with an unknown name is skipped, and a field whose name no clip carries keeps the
        // value it had. Should two clips share a name, the later one wins.
        if (it != std::end(fields)) *it->second = clip;
    }
}

// The loading panel: a veil over everything that keeps taps off while a request runs, a
// spinner and its caption. It fades in and out as a panel; its own canvas takes the
// panel's drawing order when it opens.
MainLoading& MakeLoadingPanel(Scene& scene) {
    const float w = SdlRenderer::kCanvasWidth;
    const float h = SdlRenderer::kCanvasHeight;
    SceneObject& panel = scene.CreateObject("MainLoading");
    // The panel has no parent, so this is a world position: the middle of the canvas, for example
    // 270, 480 on a canvas of 540 by 960. The children's positions count from this centre.
    panel.localPosition = {w / 2, h / 2, 0};
    panel.size = {w, h};
    panel.AddComponent<Canvas>();
    PanelAnimator& fade = panel.AddComponent<PanelAnimator>();
    fade.fade.on = true;
    fade.fade.duration = 0.3f;
    // Created before the spinner and the caption, so as the first sibling it is drawn beneath
    // them. Its raycastTarget is left alone, unlike the caption's, since the veil is what has to
    // catch the taps.
    Image& veil = scene.CreateObject("Veil", &panel).AddComponent<Image>();
    veil.object().size = {w, h};
    veil.color = Color{0.02f, 0.06f, 0.04f, 0.55f};
    MainLoading& loading = panel.AddComponent<MainLoading>();

    SceneObject& spinner = scene.CreateObject("Spinner", &panel);
    spinner.localPosition = {0, 30, 0};
    spinner.size = {80, 80};
    LoadingEffect& effect = spinner.AddComponent<LoadingEffect>();
    effect.hideWhenStopped = false;
    effect.BuildDots(10, 30, 10, Color{1, 1, 1, 1});
    effect.StartAnimation();  // turns whenever the panel shows it
    loading.loadingObject = &spinner;
    Text& caption = scene.CreateObject("LoadingText", &panel).AddComponent<Text>();
    caption.object().localPosition = {0, -40, 0};
    caption.object().size = {400, 40};
    caption.text = "Loading...";
    caption.bold = true;
    caption.color = Color{1, 1, 1, 1};
    caption.raycastTarget = false;
    loading.loadingText = &caption;
    return loading;
}

}  // namespace

void SceneBuilder::BuildHub() {
    SceneObject& hub = scene_.CreateObject("Main_References");
    Main_References& refs = hub.AddComponent<Main_References>();
    hub.AddComponent<PanelAnimationSettings>();

    // Made once and split up: the back goes to the hub, the faces to the player state further
    // down.
    CardArt cards = CardArt::Make(art_);
    refs.cardBackSprite = cards.back;
    // Has to come before BuildHeader and the window builders, which copy sprites out of the hub as
    // they build.
    PaintHub(refs, art_);

    // The header registers itself at its start, and the player state refreshes it at its
    // own, so the header comes first.
    scene_.CreateObject("HeaderFooter").AddComponent<HeaderFooter>();
    // SetUpGameData below attaches the reachability checker through FacebookS::controls and skips
    // that step when the pointer is null, so this object has to be created before that call.
    scene_.CreateObject("FacebookS").AddComponent<FacebookS>();
    scene_.CreateObject("AdControl").AddComponent<AdControl>();

    SceneObject& state = scene_.CreateObject("GameControl");
    GameControl& player = state.AddComponent<GameControl>();
    player.card_sprites = cards.faces;
    player.card_sprites_color = cards.colorFaces;
    player.dataFolder = services_.dataFolder;

    SceneObject& soundObject = scene_.CreateObject("SoundController");
    SoundController& sound = soundObject.AddComponent<SoundController>();
    sound.device = services_.audio;
    // Without an audio device nothing can play, so the clips are not made.
    if (services_.audio != nullptr) AssignClips(sound, services_.clips);

    WebControl& web = scene_.CreateObject("WebControl").AddComponent<WebControl>();
    web.http = services_.http;
    // Without a config, server_url and hash_salt keep their defaults.
    if (services_.config != nullptr) {
        web.server_url = services_.config->Get("server_url");
        web.hash_salt = services_.config->Get("request_salt");
    }
    // The pump is created only when there is a client to drive. web.http above is set either way,
    // so WebControl can hold a null client.
    if (services_.http != nullptr) {
        scene_.CreateObject("HttpClient").AddComponent<HttpPump>().client = services_.http;
    }
    // The AssetManager is created while the arguments are evaluated, so it exists before
    // SetUpGameData gives it its bundle address and cache.
    SetUpGameData(scene_, services_,
                  scene_.CreateObject("AssetManager").AddComponent<AssetManager>());
    scene_.CreateObject("InternetRetry").AddComponent<InternetRetry>();

    Engine& engine = scene_.CreateObject("Engine").AddComponent<Engine>();
    // The engine gets plain pointers to objects made in the scene. The trophy is still bare at
    // this point: BuildHeader later moves it under the canvas, sizes it and adds its image.
    engine.mainLoading = &MakeLoadingPanel(scene_);
    engine.trophyAnim = &scene_.CreateObject("TrophyAnim").AddComponent<TrophyAnim>();
}

}  // namespace tw
