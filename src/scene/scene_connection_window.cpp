#include <cmath>

#include "platform/art/art_book.h"
#include "platform/core/scene.h"
#include "platform/ui/loading_effect.h"
#include "scene/scene_parts.h"
#include "state/internet_retry.h"
#include "state/main_references.h"
#include "windows/main_window.h"
#include "windows/window_art.h"
#include "windows/window_layout_kit.h"

namespace tw {
namespace {

// One chain link: a white rounded ring, tinted by the connection state.
SpriteRef MakeLinkSprite(const ArtBook& book) {
    return book.Make("connection-link", 72, 40, [](cairo_t* cr) {
        art::RoundedRect(cr, 4, 4, 64, 32, 16);
        art::SetColor(cr, 1, 1, 1);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    });
}

}  // namespace

void BuildConnectionWindow(Scene& scene, const ArtBook& book, SceneObject& sub,
                           MainWindow& window) {
    const WindowLayoutKit kit{scene};
    const WindowArt art = WindowArt::Make(book);
    const Main_References* refs = Main_References::control;
    InternetRetry* retry = scene.FindComponent<InternetRetry>(true);

    SpriteRef link = MakeLinkSprite(book);
    Image& face = kit.Picture("IconFace", &sub, {0, 120}, {120, 120},
                              refs != nullptr ? refs->iconFaceDead : nullptr);
    Image& link1 = kit.Picture("IconLink1", &sub, {-120, 120}, {72, 40}, link);
    Image& link2 = kit.Picture("IconLink2", &sub, {120, 120}, {72, 40}, link);
    Text& noInternet = kit.Label(&sub, {0, -10}, {400, 110},
                                 "No connection to the internet. Your result is kept and "
                                 "saved once the connection is back.",
                                 24);
    Text& yesInternet =
        kit.Label(&sub, {0, -10}, {400, 110}, "The connection is back. Saving your result...", 24);
    yesInternet.object().SetActive(false);

    SceneObject& spinner = kit.Make("LoadingEffect", &sub, {0, -100}, {48, 48});
    LoadingEffect& effect = spinner.AddComponent<LoadingEffect>();
    effect.id = InternetRetry::kLoadingEffectId;
    effect.BuildDots(10, 20, 8, WindowLayoutKit::kInk);
    spinner.SetActive(false);

    Button& ok =
        kit.CaptionButton("ButtonOK", &sub, {-110, -200}, {180, 64}, art.button,
                          Color{0.2f, 0.65f, 0.3f, 1}, "OK", [&window] { window.Clicked(); });
    Button& goOn = kit.CaptionButton("ButtonContinue", &sub, {110, -200}, {180, 64}, art.button,
                                     Color{0.85f, 0.6f, 0.15f, 1}, "Play On",
                                     [&window] { window.ButtonContinueNoInternet(); });

    if (retry == nullptr) return;
    retry->iconFace = &face;
    retry->iconLink1 = &link1;
    retry->iconLink2 = &link2;
    retry->textNoInternet = &noInternet;
    retry->textYesInternet = &yesInternet;
    retry->buttonOK = &ok;
    retry->buttonContinue = &goOn;
    if (refs != nullptr) {
        retry->faceNoInternet = refs->iconFaceDead;
        retry->faceYesInternet = refs->iconFaceShy;
    }
}

}  // namespace tw
