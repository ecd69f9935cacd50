/*
 * Creates the local social and advert services as scene objects, configures them and connects them
 * to the parts of the game that use them. Settings come from the configuration, and the social
 * session file from the data folder. FacebookS and AdControl each receive their service only if
 * they already exist, so they have to be set up before this runs. The log-in button is added to
 * the main window's frame, which must likewise be built earlier.
 */
#include <cmath>
#include <string>

#include "platform/ads/local_advert_sdk.h"
#include "platform/anim/panel_animator.h"
#include "platform/app/config.h"
#include "platform/core/scene.h"
#include "platform/social/kept_session.h"
#include "platform/social/local_social_sdk.h"
#include "platform/ui/overlay_card.h"
#include "scene/scene_builder.h"
#include "state/ad_control.h"
#include "state/facebook_s.h"
#include "state/main_references.h"
#include "windows/main_window.h"
#include "windows/window_layout_kit.h"

namespace tw {
namespace {

// A grey head and shoulders for anyone without a picture.
SpriteRef MissingPicture(const ArtBook& art) {
    return art.Make("profile_pic_missing", 128, 128, [](cairo_t* cr) {
        art::SetColor(cr, 0.80, 0.82, 0.85);
        cairo_rectangle(cr, 0, 0, 128, 128);
        cairo_fill(cr);
        // The head is a circle covering y = 24 to 72. The second arc runs from pi to 2 pi, which
        // is the upper half because y grows downwards: the shoulders span x = 16 to 112 and start
        // at y = 80, 8 pixels under the head.
        art::SetColor(cr, 0.55, 0.58, 0.63);
        cairo_arc(cr, 64, 48, 24, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, 64, 128, 48, M_PI, 2 * M_PI);
        cairo_fill(cr);
    });
}

// The frame's social log-in button; its background is what the window animates, and the
// window places it at the frame's foot and hides it once the player is logged in.
void BuildLoginButton(Scene& scene, MainWindow& window, FacebookS& social) {
    // The button needs the frame as its parent, so a window without one gets no button.
    if (window.m_Window1 == nullptr) return;
    WindowLayoutKit kit{scene};
    const Main_References* refs = Main_References::control;
    SceneObject& frame = window.m_Window1->object();
    SceneObject& background = kit.Make("ButtonLoginFacebookBackground", &frame, {0, 0}, {220, 44});
    window.buttonLoginFacebookBackground = &background.AddComponent<PanelAnimator>();
    Text* caption = nullptr;
    // Without the shared references the button and icon are still made, with null sprites. The
    // click handler holds the social client by reference, so the client must outlive the button.
    Button& button = kit.CaptionButton(
        "ButtonLoginFacebook", &background, {0, 0}, {220, 44},
        refs != nullptr ? refs->buttonBlue : nullptr, Color{1, 1, 1, 1}, "Log In",
        [&social] { social.FB_Login(); }, &caption);
    caption->fontSize = 22;
    caption->object().localPosition.x = 18;  // beside the social icon
    kit.Picture("SocialIcon", &button.object(), {-66, 2}, {34, 34},
                refs != nullptr ? refs->iconSocial : nullptr);
}

}  // namespace

void SceneBuilder::BuildOnlineServices() {
    // Static, so the references below stay valid when they are bound to it for lack of a
    // configuration.
    static const std::string kNone;
    const std::string& profile = services_.config ? services_.config->Get("social_profile") : kNone;
    const std::string& advertId = services_.config ? services_.config->Get("advert_id") : kNone;

    SceneObject& socialObject = scene_.CreateObject("SocialSdk");
    LocalSocialSdk& social = socialObject.AddComponent<LocalSocialSdk>();
    social.profileFile = profile;
    // Without a data folder the session file keeps its default value.
    if (!services_.dataFolder.empty()) {
        social.sessionFile = services_.dataFolder / KeptSession::kFileName;
    }
    social.withPixels = art_.withPixels();
    social.screen = &OverlayCard::Make(scene_, "SocialScreen");

    SceneObject& advertObject = scene_.CreateObject("AdvertSdk");
    LocalAdvertSdk& adverts = advertObject.AddComponent<LocalAdvertSdk>();
    adverts.gameId = advertId;
    adverts.card = &OverlayCard::Make(scene_, "AdvertCard");

    // Without a client the service object still exists in the scene but is not connected to
    // anything here.
    if (FacebookS* client = FacebookS::controls) {
        client->sdk = &social;
        client->profile_pic_missing = MissingPicture(art_);
    }
    // The registered window is preferred; the scene is searched only when there is none.
    MainWindow* window =
        Main_References::control != nullptr ? Main_References::control->mainWindowScript : nullptr;
    if (window == nullptr) window = scene_.FindComponent<MainWindow>(true);
    if (window != nullptr && FacebookS::controls != nullptr) {
        BuildLoginButton(scene_, *window, *FacebookS::controls);
    }
    if (AdControl* ads = AdControl::control) {
        // The control and the service are given the same advert id, so a change to one belongs in
        // both.
        ads->sdk = &adverts;
        ads->gameId = advertId;
    }
}

}  // namespace tw
