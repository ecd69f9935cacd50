#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

namespace tw {

// A box of whole pixels on the canvas, y downward: [x0, x1) x [y0, y1).
struct PixelBox {
    int x0 = 0;
    int y0 = 0;
    int x1 = 0;
    int y1 = 0;

    bool Empty() const { return x1 <= x0 || y1 <= y0; }
    int64_t Area() const { return Empty() ? 0 : int64_t{x1 - x0} * (y1 - y0); }
    bool Intersects(const PixelBox& o) const {
        return !Empty() && !o.Empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
    }
    bool Contains(const PixelBox& o) const {
        return o.Empty() || (x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1);
    }
    PixelBox Union(const PixelBox& o) const;
    PixelBox Intersect(const PixelBox& o) const;
    bool operator==(const PixelBox&) const = default;
};

// What the renderer knows of one drawn item: who drew it (its element and its place
// among that element's items), a hash of everything that decides its pixels, the pixels
// it may touch, and whether a clip cuts it without changing the pixels it keeps (an
// unscaled, unturned copy or a plain fill; stretched or turned copies resample when cut).
struct DrawnItem {
    const void* source = nullptr;
    uint32_t ordinal = 0;
    uint64_t hash = 0;
    PixelBox box;
    bool cutsExactly = true;
};

// Finds the part of the canvas that must be drawn again: the old and new boxes of every
// item that changed, appeared or went away, merged, and grown until no item that a clip
// cannot cut exactly sticks out of a box. The whole canvas when the order of the items
// changed, when there is no previous frame, or when the parts cover most of it.
class DamageTracker {
  public:
    DamageTracker(int width, int height) : width_(width), height_(height) {}

    // Takes this frame's items (swapped with the previous frame's, so no allocation).
    void Update(std::vector<DrawnItem>& items, bool forceFull);
    bool full() const { return full_; }
    // The items of the last update.
    const std::vector<DrawnItem>& items() const { return last_; }
    // The boxes to draw again, disjoint; the whole canvas when full().
    const std::vector<PixelBox>& boxes() const { return boxes_; }

  private:
    struct Key {
        const void* source;
        uint32_t ordinal;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.source) * 31 + k.ordinal;
        }
    };
    void Add(const PixelBox& box);
    void MergeAndGrow(const std::vector<DrawnItem>& items);
    void SetFull();

    int width_;
    int height_;
    bool hasLast_ = false;
    bool full_ = true;
    std::vector<DrawnItem> last_;
    std::vector<bool> lastSeen_;
    std::unordered_map<Key, uint32_t, KeyHash> index_;
    std::vector<PixelBox> boxes_;
};

}  // namespace tw
