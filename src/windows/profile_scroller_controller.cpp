/*
 * Turns the profile window's trophy list into sorted rows and serves them to a list view. SetData
 * copies the trophies into _data, sorts them and reloads the list, whose questions about count,
 * height and cells are answered from _data. The window must have filled its list first, as nothing
 * here watches it for changes.
 */
#include "windows/profile_scroller_controller.h"

#include <algorithm>

#include "platform/list/list_view.h"
#include "state/main_references.h"
#include "windows/profile_scroller_cell_view.h"
#include "windows/profile_window.h"

namespace tw {

void ProfileScrollerController::SetData() {
    _data.clear();
    const ProfileWindow* profile =
        Main_References::control ? Main_References::control->profileWindowScript : nullptr;
    if (profile != nullptr) {
        for (const TrophyRef& t : profile->profileTrophyList) {
            if (t == nullptr) continue;
            TrophyRowData row{t};
            // An empty text and an unreadable one both leave dated false; the cell view looks at
            // the text itself to tell them apart.
            if (!t->dateTime.empty()) {
                if (auto date = ParseServerDateTime(t->dateTime)) {
                    row.date = *date;
                    row.dated = true;
                }
            }
            _data.push_back(row);
        }
    }
    SortByDate();
    if (myScroller != nullptr) {
        myScroller->dataSource = this;
        myScroller->ReloadData(0);
    }
}

bool ProfileScrollerController::CompareTrophyDates(const TrophyRowData& x, const TrophyRowData& y) {
    // Undated rows (the minimum date) come first, equal among themselves; later dates
    // before earlier ones.
    const bool xUndated = x.date == UtcDateTime::MinValue();
    const bool yUndated = y.date == UtcDateTime::MinValue();
    // Two undated rows give false both ways round, which std::sort takes as equal; true both ways
    // would break the ordering it requires.
    if (xUndated || yUndated) return xUndated && !yUndated;
    return y.date < x.date;
}

void ProfileScrollerController::SortByDate() {
    std::sort(_data.begin(), _data.end(), CompareTrophyDates);
}

int ProfileScrollerController::GetNumberOfCells(ListView&) {
    return static_cast<int>(_data.size());
}

float ProfileScrollerController::GetCellViewSize(ListView&, int) {
    return kRowHeight;
}

ListCellView* ProfileScrollerController::GetCellView(ListView& list, int dataIndex, int) {
    auto& view = list.GetCellView<ProfileScrollerCellView>(profileRowTemplate);
    view.SetData(_data.at(static_cast<size_t>(dataIndex)));
    return &view;
}

}  // namespace tw
