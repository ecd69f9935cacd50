#pragma once

namespace tw {

class CardScrollerCellView;
class Scene;
class SceneObject;
struct BoardArt;

// One board row view with its slots, labels, assist arrows and trophy slots, as the
// board's list view makes them.
CardScrollerCellView& MakeBoardRow(Scene& scene, SceneObject& parent, const BoardArt& art);

}  // namespace tw
