/*
 * Checks the hub pictures that PaintHub draws into Main_References, first by measurement and then
 * by eye. A table pairs each listed picture with a pointer to its member and a flag for
 * stretching, and one test walks that table over two hubs, one painted with pixels and one
 * without. A second test samples points of the arrow against its expected outline. The last lays
 * sprites out on 540 x 960 canvases and writes three PNG files; it checks that the files get
 * written, and how they look is left to whoever opens them.
 */
#include "state/hub_art.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "scene/table_art.h"
#include "state/main_references.h"

namespace tw {
namespace {

// One row of the picture table. The name labels failures through SCOPED_TRACE, since a pointer to
// member says nothing readable by itself.
struct Field {
    const char* name;
    // A pointer to member rather than to a sprite, so the same row reads the picture from both the
    // painted and the headless hub.
    SpriteRef Main_References::*member;
    // Compared for equality with border().any(), so a picture marked false fails if it has a
    // border, just as one marked true fails without one.
    bool sliced;
};

using R = Main_References;
// The loop below checks what is listed here and nothing else, so a new picture needs a row to be
// covered. The strings are labels and may differ from the member without breaking anything, but
// the flag must match how the picture is drawn.
const Field kFields[] = {
    {"sliderBackgroundYellow", &R::sliderBackgroundYellow, true},
    {"sliderBackgroundGreen", &R::sliderBackgroundGreen, true},
    {"sliderBackgroundWhite", &R::sliderBackgroundWhite, true},
    {"sliderBackgroundGray", &R::sliderBackgroundGray, true},
    {"sliderBackgroundRed", &R::sliderBackgroundRed, true},
    {"gaugeBackgroundYellow", &R::gaugeBackgroundYellow, true},
    {"gaugeBackgroundWhite", &R::gaugeBackgroundWhite, true},
    {"sliderFillYellow", &R::sliderFillYellow, true},
    {"sliderFillRed", &R::sliderFillRed, true},
    {"sliderFillGray", &R::sliderFillGray, true},
    {"trophyDiamond", &R::trophyDiamond, false},
    {"trophyGold", &R::trophyGold, false},
    {"trophySilver", &R::trophySilver, false},
    {"trophyBronze", &R::trophyBronze, false},
    {"levelFrameDefault", &R::levelFrameDefault, true},
    {"levelFrameSuitChange", &R::levelFrameSuitChange, true},
    {"levelFrameCurrent", &R::levelFrameCurrent, true},
    {"suitHeart", &R::suitHeart, false},
    {"suitSpade", &R::suitSpade, false},
    {"suitClub", &R::suitClub, false},
    {"suitDiamond", &R::suitDiamond, false},
    {"iconPlay", &R::iconPlay, false},
    {"iconReplay", &R::iconReplay, false},
    {"buttonBorderlessYellow", &R::buttonBorderlessYellow, true},
    {"buttonborderlessRed", &R::buttonborderlessRed, true},
    {"buttonBorderlessGreen", &R::buttonBorderlessGreen, true},
    {"buttonGreen", &R::buttonGreen, true},
    {"buttonYellow", &R::buttonYellow, true},
    {"buttonGray", &R::buttonGray, true},
    {"buttonBlue", &R::buttonBlue, true},
    {"arrowRight", &R::arrowRight, false},
    {"bannerGreen", &R::bannerGreen, true},
    {"bannerRed", &R::bannerRed, true},
    {"bannerYellow", &R::bannerYellow, true},
    {"iconFaceDead", &R::iconFaceDead, false},
    {"iconFaceShy", &R::iconFaceShy, false},
    {"iconSocial", &R::iconSocial, false},
    {"levelBackgroundGreen", &R::levelBackgroundGreen, true},
    {"levelBackgroundRed", &R::levelBackgroundRed, true},
    {"profileTrophyBackgroundType1", &R::profileTrophyBackgroundType1, true},
    {"profileTrophyBackgroundType2", &R::profileTrophyBackgroundType2, true},
};

// The order of the members matters: refs is initialised from scene, so scene has to be declared
// first. By the time the constructor's body paints, both exist.
struct Hub {
    Scene scene;
    Main_References& refs = scene.CreateObject("Main_References").AddComponent<Main_References>();
    explicit Hub(const ArtBook& book) { PaintHub(refs, book); }
    // Dereferences without a null check, so callers first assert that the member is set.
    const Sprite& Get(const Field& f) const { return *(refs.*(f.member)); }
};

// Returns a signed int so that two channels can be subtracted either way round. For 0xFF204060 and
// shift 8 the result is 0x40, or 64.
int Channel(uint32_t p, int shift) {
    return static_cast<int>((p >> shift) & 255);
}

// Sprites are drawn for every field, sized for the portrait layout; sliced ones have borders
// that leave a middle to stretch, and that middle is the same across its width, or it
// would smear when stretched. Headless, the same sizes come without pixels.
TEST(HubArt, DrawsEveryPictureReadyToStretch) {
    ArtBook pixels(true);
    ArtBook headless(false);
    Hub hub(pixels);
    Hub sized(headless);
    EXPECT_EQ(hub.refs.cardBackSprite, nullptr);  // the card art's
    for (const Field& f : kFields) {
        SCOPED_TRACE(f.name);
        // A fatal check, because Get dereferences the pointer just below. It leaves the whole
        // test, so rows after a missing picture are not looked at.
        ASSERT_NE(hub.refs.*(f.member), nullptr);
        const Sprite& s = hub.Get(f);
        EXPECT_GE(s.width(), 16);
        EXPECT_LE(s.width(), 540);
        EXPECT_GE(s.height(), 16);
        EXPECT_LE(s.height(), 160);
        // Also fatal: everything from the opacity count on reads pixels().
        ASSERT_TRUE(s.hasPixels());
        ASSERT_NE(sized.refs.*(f.member), nullptr);
        EXPECT_FALSE(sized.Get(f).hasPixels());
        EXPECT_EQ(sized.Get(f).width(), s.width());
        EXPECT_EQ(sized.Get(f).height(), s.height());

        int opaque = 0;
        // The top byte is alpha; above 200 of 255 counts as opaque, which leaves soft edges out.
        for (uint32_t p : s.pixels()) opaque += (p >> 24) > 200 ? 1 : 0;
        // A 60 x 60 picture has 3600 pixels, and 3600 / 5 is 720, so at least 721 must be opaque.
        EXPECT_GT(opaque, s.width() * s.height() / 5) << "mostly empty";

        const SliceBorder& b = s.border();
        EXPECT_EQ(b.any(), f.sliced);
        // Pictures without a border have no middle to measure, so their checks end here.
        if (!f.sliced) continue;
        EXPECT_GT(b.left, 0);
        EXPECT_GT(b.top, 0);
        // Doubling the larger border is stricter than adding the two, and guarantees at least one
        // middle column for the loop below. With width 40 and borders 12 and 18, 36 is below 40
        // and columns 12 to 21 remain. Borders 5 and 20 fail, although they would leave 15
        // columns.
        EXPECT_LT(2 * std::max(b.left, b.right), s.width());
        EXPECT_LT(2 * std::max(b.top, b.bottom), s.height());
        int worst = 0;
        for (int y = 0; y < s.height(); ++y) {
            // Each row is compared with its own first middle pixel, so shading from top to bottom
            // passes and a change from left to right does not.
            const uint32_t first = s.pixels()[static_cast<size_t>(y) * s.width() + b.left];
            for (int x = b.left; x < s.width() - b.right; ++x) {
                const uint32_t p = s.pixels()[static_cast<size_t>(y) * s.width() + x];
                // Alpha is compared along with the colours, so a middle that fades out sideways is
                // caught too.
                for (int shift : {0, 8, 16, 24})
                    worst = std::max(worst, std::abs(Channel(p, shift) - Channel(first, shift)));
            }
        }
        // The largest difference found in the whole picture counts. A channel that starts a row at
        // 200 may reach 203, but 204 fails.
        EXPECT_LE(worst, 3) << "the stretched middle changes across its width";
    }
}

// The pointer arrow is an arrow: a narrow shaft, a wide head and a point at the right.
TEST(HubArt, ThePointerArrowHasAShaftAHeadAndAPoint) {
    // The book is a temporary that is gone after this statement; the pictures read below are held
    // by the hub.
    Hub hub(ArtBook(true));
    const Sprite& a = *hub.refs.arrowRight;
    // Takes fractions of the picture, so the points hold at any size. Scaling by size minus one
    // keeps 1.0 on the last pixel instead of one past it; with a height of 61, 0.25 picks row 15.
    auto opaque = [&](double fx, double fy) {
        const int x = static_cast<int>(fx * (a.width() - 1));
        const int y = static_cast<int>(fy * (a.height() - 1));
        return (a.pixels()[static_cast<size_t>(y) * a.width() + x] >> 24) > 200;
    };
    EXPECT_TRUE(opaque(0.2, 0.5));    // the shaft
    EXPECT_FALSE(opaque(0.2, 0.2));   // narrow
    // The same height as the clear point before it, further right: together they show that the
    // head is wider than the shaft.
    EXPECT_TRUE(opaque(0.6, 0.2));    // the head is wider
    EXPECT_TRUE(opaque(0.9, 0.5));    // and runs to the point
    EXPECT_FALSE(opaque(0.9, 0.25));  // narrowing
    EXPECT_FALSE(opaque(0.9, 0.75));
}

// A sheet of sprites on the table, drawn to a PNG in the build folder for looking at.
struct Sheet {
    Scene scene;
    SceneObject* canvas = nullptr;

    // The canvas is centred at (270, 480) with size 540 x 960, so its corner lies at the origin;
    // Put relies on these numbers. The table background goes in first, ahead of the sprites that
    // lie on it.
    explicit Sheet(const ArtBook& book) {
        canvas = &scene.CreateObject("Canvas");
        canvas->localPosition = {270, 480, 0};
        canvas->size = {540, 960};
        canvas->AddComponent<Canvas>();
        Put(TableArt::Make(book).tableBackground, 0, 0);
    }
    // Places a sprite with its top-left corner at (x, y), y downward, at its own size or
    // stretched to w x h.
    void Put(const SpriteRef& sprite, float x, float y, float w = 0, float h = 0) {
        // Zero stands for the sprite's own size, separately for each side, so a width alone keeps
        // the natural height.
        if (w == 0) w = static_cast<float>(sprite->width());
        if (h == 0) h = static_cast<float>(sprite->height());
        SceneObject& o = scene.CreateObject(sprite->name(), canvas);
        // Turns a top-left corner with y downward into a centre measured from the canvas centre
        // with y upward. A 60 x 60 sprite at (190, 226) lands at x = 190 + 30 - 270 = -50 and y =
        // 480 - (226 + 30) = 224.
        o.localPosition = {x + w / 2 - 270, 480 - (y + h / 2), 0};
        o.size = {w, h};
        Image& image = o.AddComponent<Image>();
        image.sprite = sprite;
        // Taken from the sprite's border, so callers need not say which pictures stretch by
        // slices.
        image.sliced = sprite->border().any();
    }
    // Ticks the scene once before the picture is taken. A failed ASSERT_TRUE here returns from
    // Write alone, so the test goes on to the next sheet.
    void Write(const std::string& file) {
        scene.Tick(1.0f / 60.0f);
        std::filesystem::path out = std::filesystem::path(TARNWICK_BINARY).parent_path() / file;
        ASSERT_TRUE(WriteScreenshot(scene, out.string()));
    }
};

TEST(HubArt, DrawsContactSheets) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    LogCapture log;
    ArtBook book(true);

    // Every sprite at its own size, and the pictures also small, as lists show them.
    Sheet natural(book);
    // One hub feeds all three sheets, while each sheet has its own scene and canvas.
    Hub hub(book);
    const R& r = hub.refs;
    natural.Put(r.trophyDiamond, 10, 10);
    natural.Put(r.trophyGold, 190, 10);
    natural.Put(r.trophySilver, 370, 10);
    natural.Put(r.trophyBronze, 10, 176);
    float x = 190;
    // Steps of 86 leave 26 between the small trophies; the fourth starts at 190 + 3 * 86 = 448 and
    // ends at 508, inside the 540 width.
    for (const SpriteRef& s : {r.trophyDiamond, r.trophyGold, r.trophySilver, r.trophyBronze}) {
        natural.Put(s, x, 226, 60, 60);
        x += 86;
    }
    x = 10;
    for (const SpriteRef& s : {r.suitHeart, r.suitSpade, r.suitClub, r.suitDiamond, r.iconPlay,
                               r.iconReplay, r.iconFaceDead}) {
        natural.Put(s, x, 346);
        x += 76;
    }
    // These two get a row of their own: an eighth icon in the row above would start at 10 + 7 * 76
    // = 542, past the canvas edge.
    x = 10;
    for (const SpriteRef& s : {r.iconFaceShy, r.iconSocial}) {
        natural.Put(s, x, 428);
        x += 76;
    }
    x = 170;
    for (const SpriteRef& s : {r.suitHeart, r.suitSpade, r.suitClub, r.suitDiamond, r.iconPlay,
                               r.iconReplay, r.iconFaceDead, r.iconFaceShy, r.iconSocial}) {
        natural.Put(s, x, 446, 36, 36);
        x += 40;
    }
    x = 10;
    for (const SpriteRef& s :
         {r.sliderBackgroundYellow, r.sliderBackgroundGreen, r.sliderBackgroundWhite,
          r.sliderBackgroundGray, r.sliderBackgroundRed}) {
        natural.Put(s, x, 520);
        x += 106;
    }
    natural.Put(r.gaugeBackgroundYellow, 10, 576);
    natural.Put(r.gaugeBackgroundWhite, 84, 576);
    natural.Put(r.sliderFillYellow, 160, 597);
    natural.Put(r.sliderFillRed, 218, 597);
    natural.Put(r.sliderFillGray, 276, 597);
    natural.Put(r.buttonBorderlessYellow, 340, 584);
    natural.Put(r.buttonborderlessRed, 428, 584);
    natural.Put(r.buttonBorderlessGreen, 10, 652);
    natural.Put(r.buttonGreen, 100, 652);
    natural.Put(r.buttonYellow, 270, 652);
    natural.Put(r.buttonGray, 10, 718);
    natural.Put(r.levelBackgroundGreen, 180, 718);
    natural.Put(r.levelBackgroundRed, 310, 718);
    natural.Put(r.profileTrophyBackgroundType1, 10, 784);
    natural.Put(r.profileTrophyBackgroundType2, 132, 784);
    // Put after the two trophy backgrounds because these overlap them, showing the pair as one
    // picture.
    natural.Put(r.trophyDiamond, 140, 790, 96, 96);
    natural.Put(r.trophyGold, 16, 790, 96, 96);
    natural.Write("hub_art_natural.png");
    Sheet zoom(book);
    zoom.Put(r.trophyDiamond, 0, 0, 270, 270);
    zoom.Put(r.trophyGold, 270, 0, 270, 270);
    zoom.Put(r.iconPlay, 0, 280, 180, 180);
    zoom.Put(r.iconReplay, 180, 280, 180, 180);
    zoom.Put(r.iconSocial, 360, 280, 180, 180);
    zoom.Put(r.iconFaceDead, 0, 470, 180, 180);
    zoom.Put(r.iconFaceShy, 180, 470, 180, 180);
    zoom.Put(r.suitClub, 360, 470, 180, 180);
    zoom.Put(r.bannerGreen, 0, 660, 540, 95);
    zoom.Put(r.buttonYellow, 0, 770, 270, 94);
    zoom.Put(r.gaugeBackgroundYellow, 300, 770, 108, 96);
    zoom.Write("hub_art_zoom.png");

    // The sliced sprites stretched and squeezed to the sizes the layout asks of them.
    Sheet stretched(book);
    stretched.Put(r.levelFrameDefault, 0, 0);
    stretched.Put(r.levelFrameSuitChange, 0, 116, 540, 80);
    stretched.Put(r.levelFrameCurrent, 0, 202, 540, 140);
    stretched.Put(r.bannerGreen, 70, 350);
    stretched.Put(r.bannerRed, 10, 426, 520, 84);
    stretched.Put(r.bannerYellow, 120, 516, 300, 56);
    stretched.Put(r.buttonGreen, 10, 580, 250, 64);
    stretched.Put(r.buttonYellow, 280, 580, 120, 50);
    stretched.Put(r.buttonGray, 410, 580, 120, 50);
    stretched.Put(r.buttonBorderlessYellow, 10, 652, 60, 40);
    stretched.Put(r.buttonborderlessRed, 80, 652, 140, 48);
    stretched.Put(r.buttonBorderlessGreen, 230, 652, 44, 36);
    stretched.Put(r.gaugeBackgroundYellow, 290, 652, 130, 48);
    stretched.Put(r.gaugeBackgroundWhite, 430, 652, 100, 40);
    stretched.Put(r.sliderBackgroundGreen, 10, 708, 520, 56);
    stretched.Put(r.sliderBackgroundGray, 10, 768, 520, 56);
    stretched.Put(r.sliderBackgroundWhite, 10, 830, 300, 28);
    // Laid inside the white track put just before it: 4 in from the left, and 3 clear above and
    // below (830 to 858 against 833 to 855).
    stretched.Put(r.sliderFillYellow, 14, 833, 200, 22);
    stretched.Put(r.sliderBackgroundYellow, 320, 830, 100, 30);
    stretched.Put(r.sliderBackgroundRed, 430, 830, 100, 28);
    stretched.Put(r.sliderFillRed, 434, 833, 30, 22);
    stretched.Put(r.sliderFillGray, 10, 866, 300, 16);
    stretched.Put(r.levelBackgroundGreen, 10, 892, 150, 60);
    stretched.Put(r.levelBackgroundRed, 170, 892, 150, 44);
    stretched.Put(r.profileTrophyBackgroundType1, 330, 866, 90, 90);
    stretched.Put(r.profileTrophyBackgroundType2, 430, 866, 100, 80);
    stretched.Put(r.trophySilver, 440, 870, 80, 80);
    stretched.Write("hub_art_stretched.png");
}

}  // namespace
}  // namespace tw
