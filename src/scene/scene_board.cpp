#include <string>

#include "game/arrow_control.h"
#include "game/board_art.h"
#include "game/card_art.h"
#include "game/card_scroller_cell_view.h"
#include "game/card_scroller_controller.h"
#include "game/deal_card.h"
#include "game/engine.h"
#include "game/ghost_card.h"
#include "game/mouse_card.h"
#include "game/mouse_detect.h"
#include "game/move_card.h"
#include "platform/anim/panel_animator.h"
#include "platform/core/scene.h"
#include "platform/list/list_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "scene/scene_board.h"
#include "scene/scene_builder.h"
#include "state/main_references.h"
#include "state/move_control.h"

namespace tw {
namespace {

// The portrait layout, in canvas units from the bottom-left corner.
constexpr float kWidth = 540;
constexpr float kHeaderBottom = 870;  // the header bar fills the top 90 units
constexpr float kFooterTop = 110;     // the footer bar fills the bottom 110 units
constexpr float kSlotGap = 150;       // between the centres of neighbouring slots
constexpr Vec2 kCardSize{CardArt::kWidth, CardArt::kHeight};
const Vec3 kOffCanvas{-400, -400, 0};  // where pooled pictures wait

SceneObject& Make(Scene& scene, const std::string& name, SceneObject* parent, Vec3 at, Vec2 size) {
    SceneObject& o = scene.CreateObject(name, parent);
    o.localPosition = at;
    o.size = size;
    return o;
}

// A picture that takes no pointer input, so that drops reach the slots beneath.
Image& Picture(Scene& scene, const std::string& name, SceneObject* parent, Vec3 at,
               const SpriteRef& sprite) {
    Vec2 size =
        sprite ? Vec2{static_cast<float>(sprite->width()), static_cast<float>(sprite->height())}
               : kCardSize;
    Image& image = Make(scene, name, parent, at, size).AddComponent<Image>();
    image.sprite = sprite;
    image.raycastTarget = false;
    return image;
}

Text& Label(Scene& scene, const std::string& name, SceneObject* parent, Vec3 at, Vec2 size,
            int fontSize, Color color) {
    Text& text = Make(scene, name, parent, at, size).AddComponent<Text>();
    text.fontSize = fontSize;
    text.color = color;
    text.wrap = false;
    text.raycastTarget = false;
    return text;
}

PanelAnimator& FadingPanel(SceneObject& o) {
    PanelAnimator& panel = o.AddComponent<PanelAnimator>();
    panel.fade.on = true;
    panel.fade.duration = 0.25f;
    panel.startsOut = true;
    return panel;
}

}  // namespace

// Slot frames, trophy slots, then the three slots with their card, label and assist
// arrows, and the row number.
CardScrollerCellView& MakeBoardRow(Scene& scene, SceneObject& parent, const BoardArt& art) {
    SceneObject& row =
        Make(scene, "Row", &parent, {}, {kWidth, CardScrollerController::kRowHeight});
    CardScrollerCellView& view = row.AddComponent<CardScrollerCellView>();
    for (int i = 0; i < 3; ++i) {
        Picture(scene, "SlotFrame", &row, {kSlotGap * static_cast<float>(i - 1), 0, 0},
                art.slotFrame);
    }
    for (size_t i = 0; i < 3; ++i) {
        view.trophySlotImages[i] =
            &Picture(scene, "TrophySlot", &row, {kSlotGap * static_cast<float>(i) - kSlotGap, 0, 0},
                     art.trophySlot);
    }
    for (size_t i = 0; i < 3; ++i) {
        const int slot = static_cast<int>(i) + 1;
        SceneObject& slotObject =
            Make(scene, "Slot" + std::to_string(slot), &row,
                 {kSlotGap * static_cast<float>(i) - kSlotGap, 0, 0}, kCardSize);
        MouseDetect& input = slotObject.AddComponent<MouseDetect>();
        // In the suit-change mode a tap on the slot picks its card.
        slotObject.AddComponent<Button>().onClick.push_back(
            [&view, slot] { view.ChangeSuit(slot); });
        Image& card = Make(scene, "Card", &slotObject, {}, kCardSize).AddComponent<Image>();
        input.cardImage = &card;
        view.spriteCard[i] = &card;
        view.mouseDetect[i] = &input;
        view.pileCount[i] = &Label(scene, "PileCount", &slotObject, {42, -64, 0}, {22, 18}, 12,
                                   Color::Rgb255(120, 120, 120));

        // [0] three places left: onto the row above; [1] slot 3, its right neighbour (the
        // next row's first pile) may land here; [2] slot 1 and [3] slots 2 and 3, one
        // place left.
        std::vector<Image*> arrows(4, nullptr);
        arrows[0] = &Picture(scene, "ArrowThree", &slotObject, {0, 78, 0}, art.assistUp);
        if (slot == 3)
            arrows[1] = &Picture(scene, "ArrowTarget", &slotObject, {73, -44, 0}, art.assistLeft);
        if (slot == 1)
            arrows[2] = &Picture(scene, "ArrowOneUp", &slotObject, {-73, 0, 0}, art.assistLeft);
        if (slot != 1)
            arrows[3] = &Picture(scene, "ArrowOne", &slotObject, {-75, 0, 0}, art.assistLeft);
        for (Image* a : arrows) {
            if (a != nullptr) a->enabled = false;
        }
        (slot == 1 ? view.slot1Arrows : slot == 2 ? view.slot2Arrows : view.slot3Arrows) = arrows;
    }
    view.numberText =
        &Label(scene, "RowNumber", &row, {-250, 64, 0}, {34, 22}, 13, Color{1, 1, 1, 0.45f});
    return view;
}

void SceneBuilder::BuildBoard() {
    // Shared with the row template, which makes rows for the program's life.
    auto art = std::make_shared<BoardArt>(BoardArt::Make(art_));
    Main_References& refs = *scene_.FindComponent<Main_References>(true);
    Engine& engine = *scene_.FindComponent<Engine>(true);
    const Color cream = Color::Rgb255(250, 240, 210);

    // The board list between the header and the footer; its object keeps the rows.
    const float boardHeight = kHeaderBottom - kFooterTop;
    // Children of the canvas are placed from its centre, (270, 480).
    SceneObject& scroller =
        Make(scene_, "Scroller", canvas_, {0, (kHeaderBottom + kFooterTop) / 2 - 480, 0},
             {kWidth, boardHeight});
    scroller.AddComponent<Image>().color.a = 0;  // presses between the cards reach the list
    ListView& list = scroller.AddComponent<ListView>();
    CardScrollerController& board = scroller.AddComponent<CardScrollerController>();
    board.myScroller = &list;
    list.dataSource = &board;
    Scene* scene = &scene_;
    board.cellViewPrefab = {"row", [scene, art](SceneObject& parent) -> ListCellView& {
                                return MakeBoardRow(*scene, parent, *art);
                            }};
    engine.scroller = &scroller;
    engine.scrollRect = &list;

    // Visibility arrows just inside the board's top and bottom edges.
    for (int down = 0; down < 2; ++down) {
        const float y = down ? kFooterTop + 24 - 480 : kHeaderBottom - 24 - 480;
        SceneObject& panelObject =
            Make(scene_, down ? "ArrowsDown" : "ArrowsUp", canvas_, {0, y, 0}, {kWidth, 40});
        PanelAnimator& panel = FadingPanel(panelObject);
        for (int side = 0; side < 2; ++side) {
            Image& image =
                Picture(scene_, "VisArrow", &panelObject, {side ? 246.0f : -246.0f, 0, 0},
                        down ? art->visArrowDown : art->visArrowUp);
            image.color = board.colorArrowGrey;
            board.visArrowsImages[static_cast<size_t>(down * 2 + side)] = &image;
        }
        (down ? board.arrowsDown : board.arrowsUp) = &panel;
    }

    // The deck in the footer, its counter beside it.
    const Vec3 deckAt{200, 58 - 480, 0};
    Picture(scene_, "DeckStack", canvas_, deckAt + Vec3{2, -2, 0}, art->deckShadow);
    SceneObject& counter =
        Picture(scene_, "DeckCounter", canvas_, deckAt - Vec3{80, 0, 0}, art->counterBadge)
            .object();
    // The count is drawn on its badge's own object, so hiding the count hides the badge.
    Text& count = counter.AddComponent<Text>();
    count.fontSize = 18;
    count.color = cream;
    count.wrap = false;
    count.raycastTarget = false;
    count.bold = true;
    count.text = "52";
    engine.drawCardText = &count;

    SceneObject& centre = Make(scene_, "CenterTarget", canvas_, {0, 40, 0}, kCardSize);
    engine.centerTarget = &centre;

    // The move pictures wait off the canvas between moves.
    SceneObject& pool = Make(scene_, "MoveControl", canvas_, kOffCanvas, {});
    MoveControl& moves = pool.AddComponent<MoveControl>();
    moves.moveControl = &pool;
    moves.moveCardTemplate = [scene](SceneObject& parent) -> SceneObject& {
        Image& image = Picture(*scene, "MoveCard", &parent, {}, {});
        MoveCard& card = image.object().AddComponent<MoveCard>();
        card.image = &image;
        return image.object();
    };

    SceneObject& ghosts = Make(scene_, "GhostCard", canvas_, {}, {});
    GhostCard& ghost = ghosts.AddComponent<GhostCard>();
    for (int i = 0; i < 2; ++i) {
        Image& g = Picture(scene_, "Ghost", &ghosts, kOffCanvas, {});
        g.color.a = 0;
        (i == 0 ? ghost.ghostCard1 : ghost.ghostCard2) = &g.object();
    }

    // The deal card flies over the board, so it comes after it.
    SceneObject& deal = Make(scene_, "DealCard", canvas_, deckAt, kCardSize);
    deal.localScale = {BoardArt::kDeckScale, BoardArt::kDeckScale, 1};
    DealCard& dealCard = deal.AddComponent<DealCard>();
    dealCard.dealCardUnderImage = &Picture(scene_, "DealCardUnder", &deal, {}, {});
    dealCard.dealCardUnderImage->enabled = false;
    dealCard.dealCardImage = &Picture(scene_, "DealCardImage", &deal, {}, refs.cardBackSprite);
    dealCard.dealCardImage->object().size = kCardSize;

    // The hint arrow's panel; its picture is placed by the arrow control.
    SceneObject& arrowPanelObject = Make(scene_, "ArrowPanel", canvas_, {}, {});
    PanelAnimator& arrowPanel = FadingPanel(arrowPanelObject);
    ArrowControl& arrow = arrowPanelObject.AddComponent<ArrowControl>();
    arrow.arrowPanel = &arrowPanel;
    arrow.arrowRect =
        &Picture(scene_, "HintArrow", &arrowPanelObject, kOffCanvas, art->hintArrow).object();
    arrowPanel.onMovedIn.push_back([&arrow] { arrow.StartPointArrowAnimation(); });

    // The lifted card, above everything.
    SceneObject& lifted = Make(scene_, "MouseCard", canvas_, {}, {});
    MouseCard& mouseCard = lifted.AddComponent<MouseCard>();
    mouseCard.pointer = services_.pointer;
    mouseCard.mouseCard = &Picture(scene_, "LiftedCard", &lifted, kOffCanvas, {});
    mouseCard.pileCount = &Label(scene_, "PileCount", &mouseCard.mouseCard->object(), {42, -64, 0},
                                 {22, 18}, 12, Color::Rgb255(120, 120, 120));
    refs.mouseCardScript = &mouseCard;
}

}  // namespace tw
