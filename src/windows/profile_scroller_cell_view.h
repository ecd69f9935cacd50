#pragma once

#include "platform/list/list_cell_view.h"
#include "windows/trophy_row_data.h"

namespace tw {

class Image;
class SceneObject;
class Text;

// One row of the profile's trophy list: a diamond trophy with its date, season and
// edition, or a season's division trophy with its ribbon and global score.
class ProfileScrollerCellView : public ListCellView {
  public:
    Image* trophyIcon = nullptr;
    Image* trophyBackground = nullptr;
    Image* cellViewBackground = nullptr;
    SceneObject* infoBackground1 = nullptr;
    SceneObject* infoBackground2 = nullptr;
    Text* dateTimeText = nullptr;
    Text* textSeason = nullptr;
    Text* textEdition = nullptr;
    Text* textHeaderSeason = nullptr;
    Text* textGlobalScore = nullptr;

    void SetData(const TrophyRowData& row);

    // "March 3rd, 2018".
    static std::string DateText(UtcDateTime date);
};

}  // namespace tw
