/*
 * Shows a long column of rows with few views, creating or reusing views just for the cells in
 * sight. ReloadData measures every cell and builds the offsets; Layout picks the visible range
 * from scroll_, recycles views outside it, fills the gaps and places the rest. Drag callbacks move
 * scroll_ and add up the distance in dragMoved_, which Step turns into a speed and, after release,
 * into coasting.
 */
#include "platform/list/list_view.h"

#include <algorithm>
#include <cmath>

#include "platform/core/scene.h"
#include "platform/list/list_data_source.h"
#include "platform/ui/clip_area.h"

namespace tw {
namespace {
constexpr float kStopSpeed = 1;  // canvas units per second: a coasting list rests below this
}  // namespace

void ListView::Created() {
    scene().AddStep(FramePhase::Motion, this);
    if (object().GetComponent<ClipArea>() == nullptr) object().AddComponent<ClipArea>();
}

void ListView::ReloadData(float normalisedPosition) {
    while (!shown_.empty()) Recycle(shown_.back());
    int count = dataSource != nullptr ? std::max(0, dataSource->GetNumberOfCells(*this)) : 0;
    sizes_.resize(static_cast<size_t>(count));
    offsets_.resize(static_cast<size_t>(count));
    total_ = 0;
    for (int i = 0; i < count; ++i) {
        // Negative heights become 0 so that offsets_ stays in ascending order, as the binary
        // searches in Layout need. Heights 40, 60 and 50 give offsets 0, 40 and 100 and a total of
        // 150.
        float s = std::max(0.0f, dataSource->GetCellViewSize(*this, i));
        sizes_[static_cast<size_t>(i)] = s;
        offsets_[static_cast<size_t>(i)] = total_;
        total_ += s;
    }
    Stop();
    bool inRange = normalisedPosition >= 0 && normalisedPosition <= 1;  // false for NaN too
    scroll_ = inRange ? normalisedPosition * maxScroll() : 0;
    Layout();
}

ListCellView& ListView::GetCellView(const CellTemplate& cellTemplate) {
    // Searches from the back, so the most recently recycled view of the template is reused first.
    // It leaves the pool here and is marked in use later, by Layout.
    for (size_t i = pool_.size(); i > 0; --i) {
        ListCellView* view = pool_[i - 1];
        if (view->identifier != cellTemplate.identifier) continue;
        pool_.erase(pool_.begin() + static_cast<std::ptrdiff_t>(i - 1));
        return *view;
    }
    ListCellView& view = cellTemplate.make(object());
    view.identifier = cellTemplate.identifier;
    return view;
}

float ListView::maxScroll() const {
    // Zero when the content is shorter than the view, which also keeps the clamp bounds in order.
    return std::max(0.0f, total_ - object().size.y);
}

void ListView::SetScrollPosition(float position) {
    scroll_ = std::clamp(position, 0.0f, maxScroll());
    Layout();
}

void ListView::Recycle(ListCellView* view) {
    std::erase(shown_, view);
    view->inUse = false;
    view->object().SetActive(false);
    pool_.push_back(view);
}

void ListView::Layout() {
    float height = object().size.y;
    // -1 for both means no visible cell; every shown view then falls outside the range and is
    // recycled.
    first_ = last_ = -1;
    if (!sizes_.empty()) {
        // The first cell whose bottom lies below the top of the view, and the last whose
        // top lies above its bottom.
        auto top = std::upper_bound(offsets_.begin(), offsets_.end(), scroll_);
        auto bottom = std::lower_bound(offsets_.begin(), offsets_.end(), scroll_ + height);
        // With offsets 0, 40 and 100, scroll 50 and view height 100, upper_bound stops at index 2,
        // so first is 1; lower_bound for 150 runs to the end, so last is 2.
        int first = std::max(0, static_cast<int>(top - offsets_.begin()) - 1);
        int last = static_cast<int>(bottom - offsets_.begin()) - 1;
        while (first <= last && offsets_[first] + sizes_[first] <= scroll_) ++first;
        if (first <= last) {
            first_ = first;
            last_ = last;
        }
    }
    // Runs backwards because Recycle erases the view from shown_.
    for (size_t i = shown_.size(); i > 0; --i) {
        ListCellView* view = shown_[i - 1];
        if (view->dataIndex < first_ || view->dataIndex > last_) Recycle(view);
    }
    for (int i = first_; i >= 0 && i <= last_; ++i) {
        bool has = std::any_of(shown_.begin(), shown_.end(),
                               [&](const ListCellView* v) { return v->dataIndex == i; });
        if (has || dataSource == nullptr) continue;
        ListCellView* view = dataSource->GetCellView(*this, i, i);
        // A view already showing another cell is refused, as taking it would leave that cell
        // without one.
        if (view == nullptr || view->inUse) continue;
        view->cellIndex = i;
        view->dataIndex = i;
        view->inUse = true;
        view->object().SetActive(true);
        shown_.push_back(view);
    }
    const SceneObject& self = object();
    float width = self.size.x;
    float left = -self.pivot.x * width;
    // Positions are measured from the pivot with y upward. For height 100 and pivot 0.5 the top is
    // 50; at scroll 50 a cell with offset 40 has its top at 60, so 10 units lie above the view.
    float viewTop = (1 - self.pivot.y) * height;
    for (ListCellView* view : shown_) {
        SceneObject& cell = view->object();
        float size = sizes_[static_cast<size_t>(view->dataIndex)];
        float cellTop = viewTop - (offsets_[static_cast<size_t>(view->dataIndex)] - scroll_);
        cell.size = {width, size};
        cell.localPosition.x = left + cell.pivot.x * width;
        cell.localPosition.y = cellTop - (1 - cell.pivot.y) * size;
    }
}

void ListView::Stop() {
    dragging_ = false;
    dragMoved_ = 0;
    velocity_ = 0;
}

void ListView::OnBeginDrag(const PointerData&) {
    if (!scrollingEnabled || maxScroll() <= 0) return;
    dragging_ = true;
    velocity_ = 0;
}

void ListView::OnDrag(const PointerData& data) {
    if (!dragging_) return;
    // Dragging upward (y grows) brings later cells into view.
    float before = scroll_;
    SetScrollPosition(scroll_ + data.delta.y);
    // Counts the distance really scrolled after clamping, so pulling against an end builds up no
    // speed.
    dragMoved_ += scroll_ - before;
}

void ListView::OnEndDrag(const PointerData&) {
    // velocity_ and dragMoved_ are kept for Step, which still has to account for the last
    // movement.
    dragging_ = false;
}

void ListView::Step() {
    if (!scrollingEnabled) {
        Stop();
        return;
    }
    float dt = scene().time().unscaledDeltaTime;
    if (dt <= 0) return;
    if (dragging_ || dragMoved_ != 0) {
        // The speed follows the drag, smoothed over a few frames; the release frame's
        // speed is what the list coasts with.
        float now = dragMoved_ / dt;
        // At dt 0.02 a fifth of the difference is taken: from rest, a drag at 500 units per second
        // gives 100 after one frame. The cap at 1 prevents overshoot on frames longer than 0.1 s.
        // Holding still pulls the speed back toward 0.
        velocity_ += (now - velocity_) * std::min(1.0f, dt * 10);
        dragMoved_ = 0;
        if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
        return;
    }
    if (velocity_ == 0) return;
    // Raising the rate to dt makes the slowdown independent of frame length: two steps of 0.01 s
    // slow it as much as one of 0.02 s.
    velocity_ *= std::pow(decelerationRate, dt);
    float before = scroll_;
    SetScrollPosition(scroll_ + velocity_ * dt);
    bool atEnd = scroll_ == before || scroll_ <= 0 || scroll_ >= maxScroll();
    if (atEnd || std::fabs(velocity_) < kStopSpeed) velocity_ = 0;
}

}  // namespace tw
