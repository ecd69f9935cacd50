/*
 * Draws the chain link and the two signal badges, lays out the connection sub-window with them,
 * and hands the parts that change to InternetRetry. The window is built in its offline state: the
 * offline badge, the first of three texts and no spinner. The code here never switches that state;
 * it only supplies both badge pictures and the pointers needed to do so.
 */
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/art/art_book.h"
#include "platform/core/scene.h"
#include "platform/ui/loading_effect.h"
#include "scene/scene_parts.h"
#include "state/button_face.h"
#include "state/internet_retry.h"
#include "state/main_references.h"
#include "windows/main_window.h"
#include "windows/window_art.h"
#include "windows/window_layout_kit.h"

namespace tw {
namespace {

constexpr double kPi = std::numbers::pi;

// The badge's faces are the hub's red and green buttons.
constexpr const face::Tone& kOffline = face::kRed;
constexpr const face::Tone& kOnline = face::kGreen;

// Two chain links, one through the other, white and grey so that the state's tint colours
// them; the dark outline stays.
SpriteRef MakeLinkSprite(const ArtBook& book) {
    return book.Make("connection-link", 72, 40, [](cairo_t* cr) {
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        // Only lays the path. cairo_stroke clears the path, so link is called again before each
        // stroke.
        auto link = [cr](double x) { art::RoundedRect(cr, x, 9, 36, 22, 11); };
        // The links are 36 wide, so they span x 5 to 41 and 31 to 67 and overlap from 31 to 41.
        for (double x : {5.0, 31.0}) {
            link(x);
            cairo_set_line_width(cr, 9);
            art::SetColor(cr, 0.22, 0.24, 0.28);
            cairo_stroke(cr);
            link(x);
            // The 5-wide stroke over the 9-wide dark one leaves a 2-unit outline on both sides.
            cairo_set_line_width(cr, 5);
            cairo_pattern_t* p = cairo_pattern_create_linear(0, 9, 0, 31);
            cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
            cairo_pattern_add_color_stop_rgb(p, 1, 0.72, 0.74, 0.78);
            cairo_set_source(cr, p);
            cairo_stroke(cr);
            // The context holds its own reference to the pattern, so this releases only the one
            // made here.
            cairo_pattern_destroy(p);
        }
        // The first link passes over the second at the top: it is drawn again there.
        cairo_save(cr);
        // The clip covers the overlap down to y = 20, the links' middle. Below it the second link
        // stays on top, which makes the two look interlocked.
        cairo_rectangle(cr, 28, 0, 16, 20);
        cairo_clip(cr);
        link(5);
        cairo_set_line_width(cr, 9);
        art::SetColor(cr, 0.22, 0.24, 0.28);
        cairo_stroke(cr);
        link(5);
        cairo_set_line_width(cr, 5);
        art::SetColor(cr, 1, 1, 1);
        cairo_stroke(cr);
        cairo_restore(cr);
    });
}

// The connection's badge: a round glossy button face in the state's colour with a white
// signal on it, struck through while offline.
void DrawSignalBadge(cairo_t* cr, int s, face::Tone t, bool offline) {
    // Sizes are given for a 120-unit badge and scaled by k; at s = 120 the centre is 60 and the
    // signal's base is 84.
    const double c = s / 2.0;
    face::RoundFace(cr, c, c, c - 4, t);

    // The signal: a dot and three arcs rising from it, outlined in the edge colour.
    const double k = s / 120.0, base = c + 24 * k;
    auto signal = [&] {
        for (double r : {16.0, 30.0, 44.0}) {
            // Without a new sub-path, cairo would draw a straight line from the end of one arc to
            // the start of the next.
            cairo_new_sub_path(cr);
            // Cairo's y axis points down, so these negative angles sweep the quarter circle above
            // the base.
            cairo_arc(cr, c, base, r * k, -0.75 * kPi, -0.25 * kPi);
        }
    };
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    // The wide pass in the edge colour goes first and the narrow white one over it, leaving a
    // border of (13 - 8) / 2 = 2.5 units. The dot keeps the same border, with radii 9.5 and 7.
    for (auto [width, colour] : {std::pair{13.0, t.edge}, std::pair{8.0, art::Rgb{1, 1, 1}}}) {
        signal();
        cairo_set_line_width(cr, width * k);
        art::SetColor(cr, colour);
        cairo_stroke(cr);
        cairo_arc(cr, c, base, (width / 2 + 3) * k, 0, 2 * kPi);
        cairo_fill(cr);
        // The strike is drawn inside the loop so that it gets the same outline as the signal.
        if (offline) {
            cairo_move_to(cr, c - 30 * k, c - 30 * k);
            cairo_line_to(cr, c + 30 * k, c + 30 * k);
            cairo_stroke(cr);
        }
    }
}

SpriteRef MakeBadge(const ArtBook& book, const char* name, face::Tone t, bool offline) {
    return book.Make(name, 120, 120,
                     [t, offline](cairo_t* cr) { DrawSignalBadge(cr, 120, t, offline); });
}

}  // namespace

void BuildConnectionWindow(Scene& scene, const ArtBook& book, SceneObject& sub,
                           MainWindow& window) {
    const WindowLayoutKit kit{scene};
    const WindowArt art = WindowArt::Make(book);
    const Main_References* refs = Main_References::control;
    InternetRetry* retry = scene.FindComponent<InternetRetry>(true);

    SpriteRef link = MakeLinkSprite(book);
    // Both badges are 120 by 120, the size of IconFace, so one can replace the other without a new
    // layout.
    const SpriteRef offline = MakeBadge(book, "connection-offline", kOffline, true);
    const SpriteRef online = MakeBadge(book, "connection-online", kOnline, false);
    // The badge between its two chains, on a plate like the header's boxes.
    Image& plate = kit.Picture("Plate", &sub, {0, 122}, {380, 140},
                               refs != nullptr ? refs->sliderBackgroundWhite : nullptr);
    plate.sliced = true;
    Image& face = kit.Picture("IconFace", &sub, {0, 120}, {120, 120}, offline);
    Image& link1 = kit.Picture("IconLink1", &sub, {-120, 120}, {72, 40}, link);
    Image& link2 = kit.Picture("IconLink2", &sub, {120, 120}, {72, 40}, link);
    Text& noInternet = kit.Label(&sub, {0, -10}, {400, 110},
                                 "No connection to the internet. Your result is kept and "
                                 "saved once the connection is back.",
                                 24);
    // The three texts share one place and size, so only one should be active at a time; the
    // offline text starts as that one.
    Text& yesInternet =
        kit.Label(&sub, {0, -10}, {400, 110}, "The connection is back. Saving your result...", 24);
    yesInternet.object().SetActive(false);
    Text& saving = kit.Label(&sub, {0, -10}, {400, 110}, "Saving your result...", 24);
    saving.object().SetActive(false);

    SceneObject& spinner = kit.Make("LoadingEffect", &sub, {0, -100}, {48, 48});
    LoadingEffect& effect = spinner.AddComponent<LoadingEffect>();
    // The id is InternetRetry's own constant, so the spinner and the code that refers to it cannot
    // drift apart.
    effect.id = InternetRetry::kLoadingEffectId;
    effect.BuildDots(10, 20, 8, WindowLayoutKit::kInk);
    spinner.SetActive(false);

    // Both buttons' handlers capture the window by reference, so it must outlive them.
    Button& ok =
        kit.CaptionButton("ButtonOK", &sub, {-110, -200}, {180, 64}, art.button,
                          Color{0.2f, 0.65f, 0.3f, 1}, "OK", [&window] { window.Clicked(); });
    Button& goOn = kit.CaptionButton("ButtonContinue", &sub, {110, -200}, {180, 64}, art.button,
                                     Color{0.85f, 0.6f, 0.15f, 1}, "Play On",
                                     [&window] { window.ButtonContinueNoInternet(); });

    // Without an InternetRetry in the scene the window is still complete, but nothing is wired and
    // it keeps its offline look.
    if (retry == nullptr) return;
    retry->iconFace = &face;
    retry->iconLink1 = &link1;
    retry->iconLink2 = &link2;
    retry->textNoInternet = &noInternet;
    retry->textYesInternet = &yesInternet;
    retry->textSaving = &saving;
    retry->buttonOK = &ok;
    retry->buttonContinue = &goOn;
    retry->faceNoInternet = offline;
    retry->faceYesInternet = online;
}

}  // namespace tw
