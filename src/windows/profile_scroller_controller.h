#pragma once

#include <vector>

#include "platform/core/component.h"
#include "platform/list/list_cell_view.h"
#include "platform/list/list_data_source.h"
#include "windows/trophy_row_data.h"

namespace tw {

class ListView;

// The data source of the profile's trophy list: one row per trophy, newest first, those
// without a date before all dated ones.
class ProfileScrollerController : public Component, public ListDataSource {
  public:
    static constexpr float kRowHeight = 120;

    std::vector<TrophyRowData> _data;
    ListView* myScroller = nullptr;   // set in the scene
    CellTemplate profileRowTemplate;  // set in the scene

    // Builds the rows from the profile window's trophy list and shows them from the start.
    void SetData();

    int GetNumberOfCells(ListView& list) override;
    float GetCellViewSize(ListView& list, int dataIndex) override;
    ListCellView* GetCellView(ListView& list, int dataIndex, int cellIndex) override;

    // The list's order: a strict weak order (undated first, then later dates first).
    static bool CompareTrophyDates(const TrophyRowData& x, const TrophyRowData& y);

  private:
    void SortByDate();
};

}  // namespace tw
