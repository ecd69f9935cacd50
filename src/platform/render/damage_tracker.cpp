/*
 * Compares this frame's items with the last frame's and yields the boxes to draw again. Update
 * pairs items by source and ordinal and passes the old and new boxes of the differences to Add,
 * which clips them to the canvas; MergeAndGrow then makes them disjoint. The new list is swapped
 * in as the next frame's baseline, so the caller gets the previous one back.
 */
#include "platform/render/damage_tracker.h"

#include <algorithm>

namespace tw {
namespace {
// Past this share of the canvas one full redraw is cheaper than many parts.
constexpr int64_t kFullShareNumerator = 7;
constexpr int64_t kFullShareDenominator = 10;
// More parts than this are merged into their bounding box.
constexpr size_t kMaxBoxes = 24;
}  // namespace

// An empty box is neutral; otherwise a default box would stretch the result to the corner at 0,0.
PixelBox PixelBox::Union(const PixelBox& o) const {
    if (Empty()) return o;
    if (o.Empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
}

// Boxes that do not meet give crossed corners, which Empty() reports as empty.
PixelBox PixelBox::Intersect(const PixelBox& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
}

void DamageTracker::SetFull() {
    full_ = true;
    boxes_.clear();
    boxes_.push_back({0, 0, width_, height_});
}

void DamageTracker::Add(const PixelBox& box) {
    PixelBox b = box.Intersect({0, 0, width_, height_});
    if (!b.Empty()) boxes_.push_back(b);
}

void DamageTracker::Update(std::vector<DrawnItem>& items, bool forceFull) {
    boxes_.clear();
    full_ = false;
    bool ordered = true;
    if (hasLast_ && !forceFull) {
        lastSeen_.assign(last_.size(), false);
        int64_t previous = -1;
        size_t next = 0;  // the last frame's item expected next: the lists mostly agree
        bool indexed = false;
        for (const DrawnItem& item : items) {
            int64_t found = -1;
            if (next < last_.size() && last_[next].source == item.source &&
                last_[next].ordinal == item.ordinal) {
                found = static_cast<int64_t>(next);
            } else {
                // The index is built at the first mismatch and at most once a frame, so an
                // unchanged list costs no hashing.
                if (!indexed) {
                    index_.clear();
                    for (uint32_t i = 0; i < last_.size(); ++i)
                        index_[{last_[i].source, last_[i].ordinal}] = i;
                    indexed = true;
                }
                auto it = index_.find({item.source, item.ordinal});
                if (it != index_.end()) found = it->second;
            }
            if (found < 0) {
                Add(item.box);
                continue;
            }
            // With A B C last time and A X B C now, X leaves this at B, so B and C still match
            // without a lookup.
            next = static_cast<size_t>(found) + 1;
            const DrawnItem& old = last_[static_cast<size_t>(found)];
            lastSeen_[static_cast<size_t>(found)] = true;
            // Items that swapped places change what covers what: draw everything.
            if (found < previous) ordered = false;
            previous = found;
            // The old box uncovers what the item left behind, the new one shows where it is now.
            if (old.hash != item.hash || old.box != item.box) {
                Add(old.box);
                Add(item.box);
            }
        }
        for (size_t i = 0; i < last_.size(); ++i) {
            if (!lastSeen_[i]) Add(last_[i].box);
        }
    }
    if (!hasLast_ || forceFull || !ordered) {
        SetFull();
    } else {
        MergeAndGrow(items);
    }
    last_.swap(items);
    hasLast_ = true;
}

void DamageTracker::MergeAndGrow(const std::vector<DrawnItem>& items) {
    // Joining or growing a box can make it touch others, so the passes repeat until one changes
    // nothing or the whole canvas is taken.
    for (bool changed = true; changed && !full_;) {
        changed = false;
        // Overlapping boxes become one, so every pixel is drawn once.
        for (size_t i = 0; i < boxes_.size(); ++i) {
            for (size_t j = i + 1; j < boxes_.size();) {
                if (boxes_[i].Intersects(boxes_[j])) {
                    boxes_[i] = boxes_[i].Union(boxes_[j]);
                    boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(j));
                    // The larger box may now reach boxes already passed over, so the scan starts
                    // again behind i.
                    j = i + 1;
                    changed = true;
                } else {
                    ++j;
                }
            }
        }
        if (boxes_.size() > kMaxBoxes) {
            PixelBox all;
            for (const PixelBox& b : boxes_) all = all.Union(b);
            boxes_.assign(1, all);
            changed = true;
        }
        // A stretched or turned item is drawn whole, never cut by a box.
        for (const DrawnItem& item : items) {
            if (item.cutsExactly) continue;
            // Clipped as in Add, so an item hanging over the edge cannot push a box off the
            // canvas.
            PixelBox box = item.box.Intersect({0, 0, width_, height_});
            for (PixelBox& b : boxes_) {
                if (b.Intersects(box) && !b.Contains(box)) {
                    b = b.Union(box);
                    changed = true;
                }
            }
        }
        int64_t area = 0;
        for (const PixelBox& b : boxes_) area += b.Area();
        // Multiplied out to stay in integers: a 100 by 100 canvas goes full from 7001 pixels, as
        // 70010 > 70000.
        if (area * kFullShareDenominator > int64_t{width_} * height_ * kFullShareNumerator)
            SetFull();
    }
}

}  // namespace tw
