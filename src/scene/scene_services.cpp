#include <cmath>
#include <string>

#include "platform/ads/local_advert_sdk.h"
#include "platform/anim/panel_animator.h"
#include "platform/app/config.h"
#include "platform/core/scene.h"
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
        art::SetColor(cr, 0.55, 0.58, 0.63);
        cairo_arc(cr, 64, 48, 24, 0, 2 * M_PI);
        cairo_fill(cr);
        cairo_arc(cr, 64, 128, 48, M_PI, 2 * M_PI);
        cairo_fill(cr);
    });
}

// Keeps its object just below the bottom edge of the main window's frame, whose size
// follows the sub-window shown.
class BelowFrame : public Component {
  public:
    const MainWindow* window = nullptr;

  protected:
    void Update() override {
        if (window != nullptr && window->windowRect != nullptr) {
            object().localPosition = {0, -window->windowRect->size.y / 2 - 40, 0};
        }
    }
    // Follows the window, which moves only in frames that run anyway.
    double UpdateDueIn() const override { return kNotDue; }
};

// The frame's social log-in button; its background is what the window animates, and the
// window hides it once the player is logged in.
void BuildLoginButton(Scene& scene, MainWindow& window, FacebookS& social) {
    if (window.m_Window1 == nullptr) return;
    WindowLayoutKit kit{scene};
    SceneObject& frame = window.m_Window1->object();
    Image& background = kit.Picture("ButtonLoginFacebookBackground", &frame, {0, 0}, {222, 60},
                                    nullptr, Color{0.55f, 0.68f, 0.95f, 1});
    background.object().AddComponent<BelowFrame>().window = &window;
    window.buttonLoginFacebookBackground = &background.object().AddComponent<PanelAnimator>();
    kit.CaptionButton("ButtonLoginFacebook", &background.object(), {0, 0}, {210, 52}, nullptr,
                      Color{0.23f, 0.35f, 0.60f, 1}, "Log In", [&social] { social.FB_Login(); });
}

}  // namespace

void SceneBuilder::BuildOnlineServices() {
    static const std::string kNone;
    const std::string& profile = services_.config ? services_.config->Get("social_profile") : kNone;
    const std::string& advertId = services_.config ? services_.config->Get("advert_id") : kNone;

    SceneObject& socialObject = scene_.CreateObject("SocialSdk");
    LocalSocialSdk& social = socialObject.AddComponent<LocalSocialSdk>();
    social.profileFile = profile;
    social.withPixels = art_.withPixels();
    social.screen = &OverlayCard::Make(scene_, "SocialScreen");

    SceneObject& advertObject = scene_.CreateObject("AdvertSdk");
    LocalAdvertSdk& adverts = advertObject.AddComponent<LocalAdvertSdk>();
    adverts.gameId = advertId;
    adverts.card = &OverlayCard::Make(scene_, "AdvertCard");

    if (FacebookS* client = FacebookS::controls) {
        client->sdk = &social;
        client->profile_pic_missing = MissingPicture(art_);
    }
    MainWindow* window =
        Main_References::control != nullptr ? Main_References::control->mainWindowScript : nullptr;
    if (window == nullptr) window = scene_.FindComponent<MainWindow>(true);
    if (window != nullptr && FacebookS::controls != nullptr) {
        BuildLoginButton(scene_, *window, *FacebookS::controls);
    }
    if (AdControl* ads = AdControl::control) {
        ads->sdk = &adverts;
        ads->gameId = advertId;
    }
}

}  // namespace tw
