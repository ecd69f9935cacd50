/*
 * Drives a list view with cells of four different heights and compares what it shows with a slow,
 * independent calculation. The source hands out cells by asking the list for a view, which comes
 * either from recycling or from the template, and then marks the cell with its index. The fixture
 * connects list and source but loads nothing, so tests call ReloadData before they check, and
 * again after changing the sizes. CheckShown is the common check after scrolling, reloading and
 * dragging.
 */
#include "platform/list/list_view.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/core/scene.h"
#include "platform/input/pointer_input.h"
#include "platform/list/list_data_source.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"

namespace tw {
namespace {

constexpr float kDt = 1.0f / 60.0f;

struct Cell : ListCellView {
    // Set by Source when it fills the cell; -1 means not filled yet. Comparing it with dataIndex
    // exposes a recycled view that still holds another cell's content.
    int filledWith = -1;
};

// Cells of varying height (40, 70, 100, 130, 40, ...), one view per shown cell.
struct Source : ListDataSource {
    std::vector<float> sizes;
    // Counts views really created, as opposed to reused, because the template function alone
    // raises it.
    int made = 0;
    // The function captures this Source, so a copy of the object would go on counting in the
    // original.
    CellTemplate cellTemplate{"cell", [this](SceneObject& parent) -> ListCellView& {
                                  ++made;
                                  SceneObject& o = parent.scene().CreateObject("Cell", &parent);
                                  o.AddComponent<Image>();
                                  return o.AddComponent<Cell>();
                              }};
    int GetNumberOfCells(ListView&) override { return static_cast<int>(sizes.size()); }
    float GetCellViewSize(ListView&, int i) override { return sizes[static_cast<size_t>(i)]; }
    ListCellView* GetCellView(ListView& list, int i, int) override {
        // The view may have shown another cell before, so it is filled again on every request.
        Cell& c = list.GetCellView<Cell>(cellTemplate);
        c.filledWith = i;
        return &c;
    }
};

struct ListViewTest : ::testing::Test {
    Scene scene;
    PointerInput input{scene};
    Source source;
    ListView* list = nullptr;
    static constexpr float kViewHeight = 300;

    void SetUp() override {
        SceneObject& canvas = scene.CreateObject("Canvas");
        canvas.localPosition = {270, 480, 0};
        canvas.size = {540, 960};
        canvas.AddComponent<Canvas>();
        SceneObject& o = scene.CreateObject("List", &canvas);
        o.size = {400, kViewHeight};  // spans y 330 to 630 on the canvas
        // Fully transparent, the image still gives the list an area for the pointer to hit.
        o.AddComponent<Image>().color.a = 0;
        list = &o.AddComponent<ListView>();
        list->dataSource = &source;
        // The heights repeat as 40, 70, 100 and 130. Thirty cells make seven full groups of 340
        // plus 40 and 70, 2490 in all, which leaves 2190 to scroll in a view of 300.
        for (int i = 0; i < 30; ++i)
            source.sizes.push_back(40.0f + 30.0f * static_cast<float>(i % 4));
    }
    float Offset(int i) const {
        float s = 0;
        for (int k = 0; k < i; ++k) s += source.sizes[static_cast<size_t>(k)];
        return s;
    }
    // The cells that overlap the view at a scroll position, worked out the long way.
    std::pair<int, int> Expected(float scroll) const {
        int first = -1, last = -1;
        for (int i = 0; i < static_cast<int>(source.sizes.size()); ++i) {
            float top = Offset(i), bottom = top + source.sizes[static_cast<size_t>(i)];
            // Both comparisons are strict, so a cell that merely touches an edge does not count.
            // At scroll 40, cell 0 ends at 40 and is out; cell 4 starts at 340, the lower edge of
            // the view, and is out too, which gives 1 to 3.
            if (bottom > scroll && top < scroll + kViewHeight) {
                if (first < 0) first = i;
                last = i;
            }
        }
        return {first, last};
    }
    // Needs at least one cell to be shown: for an empty list Expected gives -1 and -1, and the
    // count below would come to 1. A failed ASSERT leaves this function but not the test that
    // called it.
    void CheckShown() {
        auto [first, last] = Expected(list->scrollPosition());
        ASSERT_EQ(list->firstShownIndex(), first);
        ASSERT_EQ(list->lastShownIndex(), last);
        ASSERT_EQ(list->shownViews().size(), static_cast<size_t>(last - first + 1));
        for (ListCellView* v : list->shownViews()) {
            auto& cell = static_cast<Cell&>(*v);
            ASSERT_TRUE(cell.inUse);
            // Catches a view that was moved to a new index without being filled again.
            ASSERT_EQ(cell.filledWith, cell.dataIndex);
            // The cell's top edge, in the list's space (its top at +150).
            float top =
                cell.object().localPosition.y + (1 - cell.object().pivot.y) * cell.object().size.y;
            // Scrolling further raises the cells. At scroll 40, cell 1 has offset 40 and its top
            // lies exactly at 150, the upper edge of the view.
            ASSERT_FLOAT_EQ(top, 150 - (Offset(cell.dataIndex) - list->scrollPosition()));
        }
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) scene.Tick(kDt);
    }
};

TEST_F(ListViewTest, ScrollingRecyclesViewsAndShowsTheRightCells) {
    // Heights average 85, so at most ceil(300 / 40) + 1 views are ever needed; the list
    // must not make more than it shows at its fullest.
    list->ReloadData(0);
    size_t most = 0;
    // Steps of 7 are smaller than the smallest cell, so no cell is jumped over. The range runs
    // past the maximum so that the last step reaches the end whatever the step size.
    for (float s = 0; s <= list->maxScroll() + 20; s += 7) {
        list->SetScrollPosition(s);
        CheckShown();
        most = std::max(most, list->shownViews().size());
        // Holds only if no view is dropped and made anew while scrolling.
        ASSERT_EQ(list->viewCount(), static_cast<size_t>(source.made));
    }
    EXPECT_EQ(static_cast<size_t>(source.made), most);
    EXPECT_LE(most, static_cast<size_t>(std::ceil(kViewHeight / 40) + 1));
    EXPECT_EQ(list->lastShownIndex(), 29);
}

TEST_F(ListViewTest, ReloadShowsTheNormalisedPosition) {
    struct Case {
        float position;
        float expectedShare;  // of the full scroll range
    };
    // Values outside 0 to 1 are not clamped to the nearer end: 2 leads to the start, just as -2
    // and NaN do.
    const Case cases[] = {{0, 0},  {0.5f, 0.5f}, {1, 1},
                          {-2, 0}, {2, 0},       {std::numeric_limits<float>::quiet_NaN(), 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        list->ReloadData(c.position);
        EXPECT_FLOAT_EQ(list->scrollPosition(), c.expectedShare * list->maxScroll());
        CheckShown();
    }
    EXPECT_EQ(list->firstShownIndex(), 0);
    // The bound ceil(300 / 40) + 1 = 9 still holds after six reloads, so reloading has to reuse
    // views too.
    EXPECT_LE(source.made, 9);

    // Fewer cells than fill the view: nothing to scroll.
    source.sizes = {50, 50};
    // The two cells fill 100 of 300, so even the end position, 1, comes out as 0.
    list->ReloadData(1);
    EXPECT_EQ(list->scrollPosition(), 0);
    EXPECT_EQ(list->lastShownIndex(), 1);
    source.sizes.clear();
    list->ReloadData(0);
    // An empty list reports -1 as its first index.
    EXPECT_EQ(list->firstShownIndex(), -1);
    EXPECT_TRUE(list->shownViews().empty());
}

TEST_F(ListViewTest, DragScrollsCoastsAndStopsHardAtTheEnds) {
    list->ReloadData(0);
    Frames(1);
    input.Press({270, 400});
    for (int i = 1; i <= 10; ++i) {
        // Ten moves of 15 raise the pointer by 150 in total, and the scroll position must grow by
        // the same amount, with nothing lost to a drag threshold.
        input.Move({270, 400 + 15.0f * i});
        Frames(1);
    }
    EXPECT_TRUE(list->isMoving());
    float dragged = list->scrollPosition();
    EXPECT_FLOAT_EQ(dragged, 150) << "the cells follow the pointer from the press";
    input.Release({270, 550});
    // The first frame delivers the release; the next five let the list run on by itself.
    Frames(1);
    Frames(5);
    EXPECT_TRUE(list->isMoving()) << "coasting";
    EXPECT_GT(list->scrollPosition(), dragged);
    // Ten seconds of frames, ample for the coasting to die out.
    Frames(600);
    EXPECT_FALSE(list->isMoving());
    CheckShown();

    // A long fling ends exactly at the end.
    input.Press({270, 340});
    for (int i = 1; i <= 20; ++i) {
        // The pointer travels 4000 units, more than the whole scroll range, and soon leaves both
        // the list and the canvas. The drag has to go on regardless, and the position must stop at
        // the maximum without overshooting.
        input.Move({270, 340 + 200.0f * i});
        Frames(1);
    }
    input.Release({270, 4340});
    Frames(30);
    EXPECT_FLOAT_EQ(list->scrollPosition(), list->maxScroll());
    EXPECT_FALSE(list->isMoving());
    CheckShown();
}

TEST_F(ListViewTest, NoScrollWhenSwitchedOffOrWhenThePressIsOnADropTarget) {
    struct DropTarget : Component, PointerHandler {
        uint8_t pointerEvents() const override { return kDown | kDrop; }
    };
    for (bool switchedOff : {true, false}) {
        SCOPED_TRACE(switchedOff ? "scrolling off" : "press on a drop target");
        list->ReloadData(0);
        list->scrollingEnabled = !switchedOff;
        // The component stays on the view once added, so this case runs last and cannot affect the
        // one with scrolling switched off.
        if (!switchedOff) list->shownViews().front()->object().AddComponent<DropTarget>();
        Frames(1);
        // At scroll 0 the first cell covers y from 590 to 630.
        input.Press({270, 620});  // on the first cell
        for (int i = 1; i <= 5; ++i) {
            input.Move({270, 620 - 30.0f * i});
            Frames(1);
        }
        input.Release({270, 470});
        Frames(10);
        EXPECT_EQ(list->scrollPosition(), 0);
        EXPECT_FALSE(list->isMoving());
        list->scrollingEnabled = true;
    }
}

}  // namespace
}  // namespace tw
