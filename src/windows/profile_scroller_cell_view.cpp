/*
 * Fills one row view of the profile's trophy list from a TrophyRowData. SetData hides both info
 * panels, then branches on the trophy's type: 1 shows date, season and edition in the first panel,
 * 2 shows a ribbon and global score in the second. Pictures come from the shared Main_References,
 * the score from GameControl and WindowRanking. Widget pointers are tested before use, so a row
 * may lack some of them.
 */
#include "windows/profile_scroller_cell_view.h"

#include "platform/core/scene_object.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "windows/window_ranking.h"

namespace tw {
namespace {

void SetText(Text* text, const std::string& s) {
    if (text != nullptr) text->text = s;
}

}  // namespace

std::string ProfileScrollerCellView::DateText(UtcDateTime date) {
    return std::string(EnglishMonthName(date.Month())) + " " + GameControl::AddOrdinal(date.Day()) +
           ", " + std::to_string(date.Year());
}

void ProfileScrollerCellView::SetData(const TrophyRowData& row) {
    // Both panels go off before the early return, so a row without a trophy, or with a type other
    // than 1 and 2, shows neither.
    if (infoBackground1 != nullptr) infoBackground1->SetActive(false);
    if (infoBackground2 != nullptr) infoBackground2->SetActive(false);
    const Main_References* refs = Main_References::control;
    if (row.trophy == nullptr || refs == nullptr) return;
    const TrophyInfo& t = *row.trophy;
    auto setSprite = [](Image* image, const SpriteRef& s) {
        if (image != nullptr) image->sprite = s;
    };
    if (t.type == 1) {
        if (infoBackground1 != nullptr) infoBackground1->SetActive(true);
        setSprite(trophyIcon, refs->trophyDiamond);
        setSprite(trophyBackground, refs->profileTrophyBackgroundType1);
        setSprite(cellViewBackground, refs->sliderBackgroundGray);
        // A date text that cannot be read shows no date rather than a made-up one.
        const bool readable = row.dated || t.dateTime.empty();
        SetText(dateTimeText, readable ? DateText(row.date) : "");
        // Zero stands for an unset season or edition: season 0 gives "Season: n/a", season 7 gives
        // "Season: 7".
        SetText(textSeason,
                "Season: " + (t.season == 0 ? std::string("n/a") : std::to_string(t.season)));
        SetText(textEdition, "Edition: " + (t.edition == 0 ? std::string("n/a")
                                                           : GameControl::AddOrdinal(t.edition)));
    } else if (t.type == 2) {
        if (infoBackground2 != nullptr) infoBackground2->SetActive(true);
        const GameControl* player = GameControl::control;
        // The ribbon and the text share this one clamped score, so they agree. Without a player
        // state the clamp is given 1.
        const int32_t score = WindowRanking::ClampScore(
            player != nullptr ? player->CalculateGlobalScoreTrophy(t) : 1);
        const WindowRanking* ranking = refs->windowRankingScript;
        setSprite(trophyIcon, ranking != nullptr ? ranking->FetchRibbonSprite(score) : nullptr);
        setSprite(trophyBackground, refs->profileTrophyBackgroundType2);
        setSprite(cellViewBackground, refs->sliderBackgroundYellow);
        SetText(textGlobalScore, "Global Score: " + std::to_string(score));
        SetText(textHeaderSeason, player != nullptr ? player->CurrentSeasonString() : "");
    }
}

}  // namespace tw
