/*
 * Checks the order and opacity in which a scene's graphics are drawn, when a frame is drawn at
 * all, and how a sliced image is stretched. The first two tests only collect a DrawList and read
 * its items. The others run an SdlRenderer on a software surface, one counting drawn frames and
 * the other reading pixels back. Those two start SDL_ttf before making the renderer and quit it
 * after the renderer is gone.
 */
#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/render/draw_list.h"
#include "platform/render/sdl_renderer.h"
#include "platform/ui/canvas.h"
#include "platform/ui/group_alpha.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace tw {
namespace {

// Images tell themselves apart by their red channel, in hundredths.
Image& Tile(Scene& scene, SceneObject* parent, int id) {
    SceneObject& o = scene.CreateObject("tile" + std::to_string(id), parent);
    o.size = {10, 10};
    Image& image = o.AddComponent<Image>();
    // Tile 20 gets red 0.2. Ids have to stay within 0 to 100 to remain valid, distinct colours.
    image.color = {id / 100.0f, 0, 0, 1};
    return image;
}

// Turns the collected items back into tile ids, in drawing order. Adding 0.5 before the cast
// rounds to nearest, so a red that comes back as 2.9999 still reads as 3.
std::vector<int> Order(const DrawList& list) {
    std::vector<int> ids;
    for (const DrawItem& item : list.items())
        ids.push_back(static_cast<int>(item.color.r * 100 + 0.5f));
    return ids;
}

TEST(DrawOrder, CanvasesBySortingOrderThenTreeOrderChildrenOverParents) {
    Scene scene;
    SceneObject& back = scene.CreateObject("back");
    // The sorting orders 0, 6 and 3 differ from the order of creation, so a list that merely
    // followed the tree would fail.
    back.AddComponent<Canvas>().sortingOrder = 0;
    SceneObject& front = scene.CreateObject("front");
    front.AddComponent<Canvas>().sortingOrder = 6;
    SceneObject& middle = scene.CreateObject("middle");
    middle.AddComponent<Canvas>().sortingOrder = 3;

    Image& parent = Tile(scene, &back, 1);
    Tile(scene, &parent.object(), 2);
    Tile(scene, &back, 3);
    Tile(scene, &front, 10);
    Tile(scene, &middle, 20);
    // A canvas inside another draws in its own turn, not with its parent.
    SceneObject& nested = scene.CreateObject("nested", &back);
    // Order 7 is above the front canvas's 6, so tile 30 comes last although its canvas sits inside
    // the lowest one.
    nested.AddComponent<Canvas>().sortingOrder = 7;
    Tile(scene, &nested, 30);
    // Nothing outside a canvas draws.
    Tile(scene, nullptr, 40);

    DrawList list;
    list.Collect(scene);
    // The back canvas gives 1, its child 2, then 3; the canvases with orders 3, 6 and 7 follow
    // with 20, 10 and 30.
    EXPECT_EQ(Order(list), (std::vector<int>{1, 2, 3, 20, 10, 30}));

    parent.object().BringToFront();  // now after tile 3 and the nested canvas
    middle.SetActive(false);
    front.GetComponent<Canvas>()->enabled = false;
    list.Collect(scene);
    // Tile 1 takes its child 2 along behind 3. Tile 20 goes with its inactive object, 10 with its
    // disabled canvas, and 30 stays last by its sorting order.
    EXPECT_EQ(Order(list), (std::vector<int>{3, 1, 2, 30}));
}

TEST(DrawOrder, DisabledElementsDrawNothingAndGroupAlphaMultiplies) {
    Scene scene;
    SceneObject& canvas = scene.CreateObject("canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& group = scene.CreateObject("group", &canvas);
    group.AddComponent<GroupAlpha>().alpha = 0.5f;
    Image& inner = Tile(scene, &group, 1);
    inner.color.a = 0.5f;
    Tile(scene, &canvas, 2).enabled = false;

    DrawList list;
    list.Collect(scene);
    // Only the inner tile is left, as the other is disabled. Its alpha is 0.5 from the image times
    // 0.5 from the group, giving 0.25.
    ASSERT_EQ(list.items().size(), 1u);
    EXPECT_FLOAT_EQ(list.items()[0].color.a, 0.25f);
    group.GetComponent<GroupAlpha>()->alpha = 0;  // a fully faded group is skipped
    list.Collect(scene);
    EXPECT_TRUE(list.items().empty());
}

TEST(DrawOrder, TheRendererSkipsFramesWhoseDrawingDidNotChange) {
    ASSERT_EQ(TTF_Init(), 0);
    {
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
        SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
        ASSERT_NE(software, nullptr);
        {
            // The inner block ends the renderer's life before the SDL renderer and surface it
            // draws with are destroyed.
            SdlRenderer renderer(software);
            Scene scene;
            scene.SetRenderer(&renderer);
            SceneObject& canvas = scene.CreateObject("canvas");
            canvas.AddComponent<Canvas>();
            Image& image = Tile(scene, &canvas, 5);
            Text& text = scene.CreateObject("label", &canvas).AddComponent<Text>();
            text.object().size = {200, 40};
            text.text = "Hello";

            // Five ticks of an unchanged scene draw once, on the first.
            for (int i = 0; i < 5; ++i) scene.Tick(1.0f / 60);
            EXPECT_EQ(renderer.framesDrawn(), 1);
            image.object().localPosition.x += 1;
            scene.Tick(1.0f / 60);
            text.text = "Hello!";
            scene.Tick(1.0f / 60);
            scene.Tick(1.0f / 60);
            // One more frame for the move and one for the new text; the third tick finds nothing
            // changed, so 1 + 2 = 3.
            EXPECT_EQ(renderer.framesDrawn(), 3);
            // Forces the next tick to draw although the scene is the same.
            renderer.RequestRedraw();
            scene.Tick(1.0f / 60);
            EXPECT_EQ(renderer.framesDrawn(), 4);
            // Detached while both are alive, so the scene holds no pointer to the renderer when
            // the two are destroyed.
            scene.SetRenderer(nullptr);
        }
        SDL_DestroyRenderer(software);
        SDL_FreeSurface(surface);
    }
    TTF_Quit();
}

}  // namespace
}  // namespace tw

namespace tw {
namespace {

// A 9 x 9 sprite with a 3-pixel border: red corners, green edges, a blue middle.
SpriteRef NinePatch() {
    std::vector<uint32_t> px(81);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            bool edgeX = x < 3 || x >= 6;
            bool edgeY = y < 3 || y >= 6;
            // Inside both bands is a corner, inside just one is an edge, inside neither is the
            // middle.
            px[y * 9 + x] =
                edgeX && edgeY ? 0xffff0000u : (edgeX || edgeY ? 0xff00ff00u : 0xff0000ffu);
        }
    }
    auto sprite = std::make_shared<Sprite>("nine", 9, 9, std::move(px));
    // Matches the painted bands, so the slices meet exactly where the colours change.
    sprite->SetBorder({3, 3, 3, 3});
    return sprite;
}

TEST(DrawOrder, ASlicedImageKeepsItsCornersAtAnySize) {
    ASSERT_EQ(TTF_Init(), 0);
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, 540, 960, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* software = SDL_CreateSoftwareRenderer(surface);
    ASSERT_NE(software, nullptr);
    // The pitch is in bytes, hence the division by 4 for 32-bit pixels. The mask drops alpha,
    // leaving just the colour to compare.
    auto pixel = [&](int x, int y) {
        return static_cast<const uint32_t*>(surface->pixels)[y * surface->pitch / 4 + x] &
               0xffffffu;
    };
    // Both passes draw on the same surface. The sprite is opaque and covers the same 90 x 90
    // pixels, so the second pass paints over the first.
    for (bool sliced : {true, false}) {
        SdlRenderer renderer(software);
        Scene scene;
        SceneObject& canvas = scene.CreateObject("canvas");
        canvas.AddComponent<Canvas>();
        SceneObject& o = scene.CreateObject("box", &canvas);
        o.size = {90, 90};
        o.pivot = {0, 1};
        o.localPosition = {0, 960, 0};  // top-left corner of the canvas
        Image& image = o.AddComponent<Image>();
        image.sprite = NinePatch();
        image.sliced = sliced;
        renderer.Render(scene);
        // Sliced, the corners stay 3 pixels wide and the middle fills pixels 3 to 86. Unsliced,
        // everything grows tenfold and a corner covers 30 pixels. These three points have the same
        // colour either way.
        EXPECT_EQ(pixel(1, 1), 0xff0000u);
        EXPECT_EQ(pixel(88, 88), 0xff0000u);
        EXPECT_EQ(pixel(45, 45), 0x0000ffu);
        // Ten pixels in: the middle when sliced, still the stretched corner when not.
        EXPECT_EQ(pixel(10, 10), sliced ? 0x0000ffu : 0xff0000u) << sliced;
        EXPECT_EQ(pixel(45, 1), 0x00ff00u);
    }
    SDL_DestroyRenderer(software);
    SDL_FreeSurface(surface);
    TTF_Quit();
}

}  // namespace
}  // namespace tw
