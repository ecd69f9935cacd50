#include "platform/render/draw_list.h"

#include <algorithm>
#include <cstring>
#include <numeric>

#include "platform/core/scene.h"
#include "platform/render/sprite.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/group_alpha.h"
#include "platform/ui/text.h"

namespace tw {

void DrawList::Collect(const Scene& scene) {
    // Layers keep their vectors between frames so collecting does not allocate.
    for (size_t i = 0; i < layerCount_; ++i) layers_[i].items.clear();
    layerCount_ = 0;
    items_.clear();
    for (size_t i = 0; i < scene.topLevelCount(); ++i) {
        Walk(*scene.topLevel(i), Affine{}, 1.0f, SIZE_MAX);
    }
    std::vector<size_t> order(layerCount_);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return layers_[a].sortingOrder < layers_[b].sortingOrder;
    });
    for (size_t i : order)
        items_.insert(items_.end(), layers_[i].items.begin(), layers_[i].items.end());
}

void DrawList::Walk(const SceneObject& object, const Affine& parentWorld, float alpha,
                    size_t layer) {
    if (!object.activeSelf() || object.destroyPending()) return;
    Affine world = parentWorld * object.LocalMatrix();
    for (size_t i = 0; i < object.componentCount(); ++i) {
        Component* c = object.component(i);
        if (auto* canvas = dynamic_cast<Canvas*>(c)) {
            if (!canvas->enabled) return;
            if (layerCount_ == layers_.size()) layers_.push_back({});
            layers_[layerCount_].sortingOrder = canvas->sortingOrder;
            layers_[layerCount_].sequence = layerCount_;
            layer = layerCount_++;
        } else if (auto* group = dynamic_cast<GroupAlpha*>(c)) {
            alpha *= group->alpha;
        }
    }
    if (layer != SIZE_MAX && alpha > 0) {
        target_ = &layers_[layer].items;
        for (size_t i = 0; i < object.componentCount(); ++i) {
            auto* g = dynamic_cast<Graphic*>(object.component(i));
            if (g != nullptr && g->enabled) g->Emit(*this, world, alpha);
        }
        target_ = &items_;
    }
    for (size_t i = 0; i < object.childCount(); ++i) Walk(*object.child(i), world, alpha, layer);
}

namespace {
struct Hasher {
    uint64_t h = 1469598103934665603ull;
    void Bytes(const void* p, size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
};
}  // namespace

uint64_t DrawList::Signature() const {
    Hasher hs;
    for (const DrawItem& it : items_) {
        hs.Value(it.kind);
        float f[] = {it.world.a,  it.world.b, it.world.c, it.world.d, it.world.tx,
                     it.world.ty, it.size.x,  it.size.y,  it.pivot.x, it.pivot.y,
                     it.color.r,  it.color.g, it.color.b, it.color.a};
        hs.Bytes(f, sizeof f);
        if (it.sprite != nullptr) hs.Value(it.sprite->id());
        if (it.text != nullptr) {
            hs.Bytes(it.text->text.data(), it.text->text.size());
            int t[] = {it.text->fontSize, it.text->bold, it.text->wrap,
                       static_cast<int>(it.text->hAlign), static_cast<int>(it.text->vAlign)};
            hs.Bytes(t, sizeof t);
        }
    }
    return hs.h;
}

}  // namespace tw
