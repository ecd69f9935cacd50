#pragma once

#include <string>

#include "platform/list/list_cell_view.h"

namespace tw {

class Button;
class Image;
class Text;
struct RankRowData;

// One row of the friends board: name, picture, trophy counts, rating and games played,
// all-time or for the season; the player's own row is green.
class RankScrollerCellView : public ListCellView {
  public:
    Text* name = nullptr;
    Image* profilePic = nullptr;
    Text* trophiesDiamond = nullptr;
    Text* trophiesGold = nullptr;
    Text* trophiesSilver = nullptr;
    Text* trophiesBronze = nullptr;
    Text* ratingText = nullptr;
    Text* gamesplayedText = nullptr;
    Button* buttonProfile = nullptr;
    Image* background = nullptr;
    std::string playerId;

    void SetData(const RankRowData& row);
    void ButtonViewProfile();
};

}  // namespace tw
