#include <cmath>
#include <string>

#include "platform/ads/local_advert_sdk.h"
#include "platform/app/config.h"
#include "platform/core/scene.h"
#include "platform/social/local_social_sdk.h"
#include "platform/ui/overlay_card.h"
#include "scene/scene_builder.h"
#include "state/ad_control.h"
#include "state/facebook_s.h"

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
    if (AdControl* ads = AdControl::control) {
        ads->sdk = &adverts;
        ads->gameId = advertId;
    }
}

}  // namespace tw
