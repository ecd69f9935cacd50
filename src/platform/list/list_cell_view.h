#pragma once

#include <functional>
#include <string>

#include "platform/core/component.h"

namespace tw {

class SceneObject;

// The base of a list view's cell views. The list view fills these fields; a view keeps
// no state of its own between uses, since it is reused for any cell.
class ListCellView : public Component {
  public:
    std::string identifier;  // the template it was made from
    int cellIndex = -1;
    int dataIndex = -1;
    bool inUse = false;  // shown by the list view; false while it waits in the pool
};

// A cell template: the scene builder's factory for one kind of cell view. It makes the
// view's object (with its children) under the given parent and returns its view.
struct CellTemplate {
    std::string identifier;
    std::function<ListCellView&(SceneObject& parent)> make;
};

}  // namespace tw
