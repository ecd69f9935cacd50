#pragma once

namespace tw {

class ListCellView;
class ListView;

// What a list view asks of the component that owns its rows.
class ListDataSource {
  public:
    virtual ~ListDataSource() = default;
    virtual int GetNumberOfCells(ListView& list) = 0;
    // The cell's height in canvas units.
    virtual float GetCellViewSize(ListView& list, int dataIndex) = 0;
    // A view filled for the cell; normally ListView::GetCellView(template) and then the
    // view's own fill.
    virtual ListCellView* GetCellView(ListView& list, int dataIndex, int cellIndex) = 0;
};

}  // namespace tw
