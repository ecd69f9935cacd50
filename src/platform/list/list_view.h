#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/core/frame_step.h"
#include "platform/input/pointer_handler.h"
#include "platform/list/list_cell_view.h"

namespace tw {

class ListDataSource;

// A vertical scrolling list over its object's rectangle (the viewport), first cell at
// the top. Only the cells in view have views; a view scrolled out of sight goes to a
// pool and is handed out again by GetCellView. Cells are children of the list's object,
// as wide as the viewport and as high as the data source says, and are clipped to the
// viewport. The list scrolls by dragging, coasts after a release and stops hard at
// both ends; scrollingEnabled switches that off. Its motion is stepped in the motion
// phase of the frame.
//
// Give the list's object an image (a transparent one serves) so that presses on the
// gaps between cells reach it.
class ListView : public Component, public FrameStep, public PointerHandler {
  public:
    ListDataSource* dataSource = nullptr;  // set in the scene, or by the source
    bool scrollingEnabled = true;
    // The share of its speed that a coasting list keeps after one second.
    float decelerationRate = 0.135f;

    // Asks the source for its cells again and shows them scrolled to a normalised
    // position: 0 the start, 1 the end; anything outside [0, 1] shows the start.
    void ReloadData(float normalisedPosition = 0);
    // A view of the template: one from the pool when there is one, else a new one.
    ListCellView& GetCellView(const CellTemplate& cellTemplate);
    template <class T>
    T& GetCellView(const CellTemplate& cellTemplate) {
        return dynamic_cast<T&>(GetCellView(cellTemplate));
    }

    int numberOfCells() const { return static_cast<int>(sizes_.size()); }
    // Data indices of the first and last cells shown; -1 when nothing is shown.
    int firstShownIndex() const { return first_; }
    int lastShownIndex() const { return last_; }
    // Dragged, or still coasting.
    bool isMoving() const { return dragging_ || velocity_ != 0; }

    // Distance scrolled from the start, 0 to maxScroll().
    float scrollPosition() const { return scroll_; }
    void SetScrollPosition(float position);
    float maxScroll() const;
    // Every view made so far, in use or pooled.
    size_t viewCount() const { return shown_.size() + pool_.size(); }
    const std::vector<ListCellView*>& shownViews() const { return shown_; }

    uint8_t pointerEvents() const override { return kDrag; }
    void OnBeginDrag(const PointerData& data) override;
    void OnDrag(const PointerData& data) override;
    void OnEndDrag(const PointerData& data) override;

    void Step() override;
    double DueIn() const override { return isMoving() || dragMoved_ != 0 ? 0 : kNotDue; }

  protected:
    void Created() override;

  private:
    void Layout();
    void Recycle(ListCellView* view);
    void Stop();

    std::vector<float> sizes_;
    std::vector<float> offsets_;  // running totals: the top of each cell from the start
    float total_ = 0;
    float scroll_ = 0;
    int first_ = -1;
    int last_ = -1;
    std::vector<ListCellView*> shown_;
    std::vector<ListCellView*> pool_;
    bool dragging_ = false;
    float dragMoved_ = 0;  // scrolled by the drag since the last step
    float velocity_ = 0;   // canvas units per second, positive toward the end
};

}  // namespace tw
