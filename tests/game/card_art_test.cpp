#include "game/card_art.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "platform/app/screenshot.h"
#include "platform/app/sdl_context.h"
#include "platform/core/scene.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace tw {
namespace {

std::vector<SpriteRef> AllPictures(const CardArt& art) {
    std::vector<SpriteRef> all(art.faces.begin(), art.faces.end());
    all.insert(all.end(), art.colorFaces.begin(), art.colorFaces.end());
    all.push_back(art.back);
    return all;
}

TEST(CardArtTest, HeadlessRunsGetSizedHandlesOnly) {
    CardArt art = CardArt::Make(ArtBook(false));
    for (const SpriteRef& s : AllPictures(art)) {
        ASSERT_TRUE(s);
        EXPECT_EQ(s->width(), CardArt::kWidth);
        EXPECT_EQ(s->height(), CardArt::kHeight);
        EXPECT_FALSE(s->hasPixels());
    }
}

uint32_t Pixel(const Sprite& s, int x, int y) {
    return s.pixels()[static_cast<size_t>(y) * s.width() + x];
}

// The ink of a number card's large central suit.
uint32_t CentreInk(const SpriteRef& face) {
    return Pixel(*face, CardArt::kWidth / 2, static_cast<int>(CardArt::kHeight * 0.655)) & 0xffffff;
}

TEST(CardArtTest, EveryFaceDiffersAndTheSetsColourTheSuitsAsPromised) {
    SdlContext sdl(false);  // the rank labels need the fonts
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    CardArt art = CardArt::Make(ArtBook(true));
    for (const auto* set : {&art.faces, &art.colorFaces}) {
        std::set<std::vector<uint32_t>> distinct;
        for (const SpriteRef& s : *set) distinct.emplace(s->pixels().begin(), s->pixels().end());
        EXPECT_EQ(distinct.size(), 52u);
    }
    // Suit s, rank 5: index (s - 1) * 13 + 4. Plain: hearts and diamonds share the red,
    // spades and clubs the black; colour assist: four different inks.
    auto ink = [](const std::array<SpriteRef, 52>& set, int suit) {
        return CentreInk(set[(suit - 1) * 13 + 4]);
    };
    EXPECT_EQ(ink(art.faces, 1), ink(art.faces, 3));
    EXPECT_EQ(ink(art.faces, 2), ink(art.faces, 4));
    EXPECT_NE(ink(art.faces, 1), ink(art.faces, 2));
    std::set<uint32_t> assistInks;
    for (int suit = 1; suit <= 4; ++suit) assistInks.insert(ink(art.colorFaces, suit));
    EXPECT_EQ(assistInks.size(), 4u);
    EXPECT_EQ(ink(art.colorFaces, 1), ink(art.faces, 1));  // hearts stay red
}

// The share of the court panel's pixels (the figure under the corner index) that differ
// between two faces.
double PanelDifference(const Sprite& a, const Sprite& b) {
    int differ = 0, all = 0;
    for (int y = 56; y < CardArt::kHeight - 14; ++y) {
        for (int x = 16; x < CardArt::kWidth - 17; ++x, ++all) {
            const uint32_t p = Pixel(a, x, y), q = Pixel(b, x, y);
            int worst = 0;
            for (int shift : {0, 8, 16}) {
                const int d =
                    static_cast<int>((p >> shift) & 255) - static_cast<int>((q >> shift) & 255);
                worst = std::max(worst, std::abs(d));
            }
            differ += worst > 40 ? 1 : 0;
        }
    }
    return static_cast<double>(differ) / all;
}

TEST(CardArtTest, EachCourtCardHasAFigureOfItsOwn) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    CardArt art = CardArt::Make(ArtBook(true));
    for (const auto* set : {&art.faces, &art.colorFaces}) {
        for (int suit = 1; suit <= 4; ++suit) {
            SCOPED_TRACE(suit);
            auto face = [&](int rank) { return (*set)[(suit - 1) * 13 + rank - 1]; };
            // Jack against queen, queen against king, king against jack: most of the
            // figure differs, not a detail of one shared picture.
            for (auto [r1, r2] : {std::pair{11, 12}, std::pair{12, 13}, std::pair{13, 11}}) {
                EXPECT_GT(PanelDifference(*face(r1), *face(r2)), 0.2) << r1 << " and " << r2;
            }
        }
    }
}

// Lays the pictures out on a felt-coloured canvas and writes a PNG beside the test
// program, for looking at by eye.
class CardSheet {
  public:
    CardSheet() {
        canvas_ = &scene_.CreateObject("Canvas");
        canvas_->localPosition = {SdlRenderer::kCanvasWidth / 2.0f,
                                  SdlRenderer::kCanvasHeight / 2.0f, 0};
        canvas_->size = {SdlRenderer::kCanvasWidth, SdlRenderer::kCanvasHeight};
        canvas_->AddComponent<Canvas>();
        SceneObject& felt = scene_.CreateObject("Felt", canvas_);
        felt.size = canvas_->size;
        felt.AddComponent<Image>().color = Color::Rgb255(18, 92, 54);
    }
    // Top-left corner of the picture at (left, top) in canvas pixels from the top left.
    void Put(const SpriteRef& sprite, float left, float top, float scale) {
        SceneObject& o = scene_.CreateObject(sprite->name(), canvas_);
        o.size = {sprite->width() * scale, sprite->height() * scale};
        o.localPosition = {left + o.size.x / 2 - SdlRenderer::kCanvasWidth / 2.0f,
                           SdlRenderer::kCanvasHeight / 2.0f - top - o.size.y / 2, 0};
        o.AddComponent<Image>().sprite = sprite;
    }
    bool Write(const std::string& file) {
        scene_.Tick(1.0f / 60.0f);
        path_ = (std::filesystem::path(TARNWICK_BINARY).parent_path() / file).string();
        return WriteScreenshot(scene_, path_);
    }
    const std::string& path() const { return path_; }

  private:
    Scene scene_;
    SceneObject* canvas_ = nullptr;
    std::string path_;
};

TEST(CardArtTest, SheetsOfAllPicturesAreWritten) {
    SdlContext sdl(false);
    ASSERT_TRUE(sdl.ok()) << sdl.error();
    CardArt art = CardArt::Make(ArtBook(true));

    // All 105 pictures, scaled to fit: plain faces, colour-assist faces, then the back.
    CardSheet all;
    const std::vector<SpriteRef> pictures = AllPictures(art);
    const int columns = 9;
    const float scale = 0.49f;
    const float cellW = 540.0f / columns;
    const float cellH = CardArt::kHeight * scale + 4;
    for (size_t i = 0; i < pictures.size(); ++i) {
        const int col = static_cast<int>(i % columns);
        const int row = static_cast<int>(i / columns);
        all.Put(pictures[i], col * cellW + (cellW - CardArt::kWidth * scale) / 2, 6 + row * cellH,
                scale);
    }
    ASSERT_TRUE(all.Write("card_sheet_all.png"));

    // At the board's slot size: A, 10, Q of each suit in both sets, then the back.
    CardSheet slotSize;
    std::vector<SpriteRef> picks;
    for (const auto* set : {&art.faces, &art.colorFaces}) {
        for (int suit = 1; suit <= 4; ++suit) {
            for (int rank : {1, 10, 12}) picks.push_back((*set)[(suit - 1) * 13 + rank - 1]);
        }
    }
    picks.back() = art.back;
    const float gapX = (540.0f - 4 * CardArt::kWidth) / 5;
    for (size_t i = 0; i < picks.size(); ++i) {
        const int col = static_cast<int>(i % 4);
        const int row = static_cast<int>(i / 4);
        slotSize.Put(picks[i], gapX + col * (CardArt::kWidth + gapX), 6 + row * 158.0f, 1);
    }
    ASSERT_TRUE(slotSize.Write("card_sheet_slot_size.png"));

    // The court cards at slot size: J, Q, K of each suit, then the four-colour jacks.
    CardSheet courts;
    for (int suit = 1; suit <= 4; ++suit) {
        int col = 0;
        for (int rank : {11, 12, 13}) {
            courts.Put(art.faces[(suit - 1) * 13 + rank - 1],
                       gapX + (col++) * (CardArt::kWidth + gapX), 6 + (suit - 1) * 158.0f, 1);
        }
        courts.Put(art.colorFaces[(suit - 1) * 13 + 10], gapX + col * (CardArt::kWidth + gapX),
                   6 + (suit - 1) * 158.0f, 1);
    }
    ASSERT_TRUE(courts.Write("card_sheet_courts.png"));
    std::printf("card sheets: %s, %s, %s\n", all.path().c_str(), slotSize.path().c_str(),
                courts.path().c_str());
}

}  // namespace
}  // namespace tw
