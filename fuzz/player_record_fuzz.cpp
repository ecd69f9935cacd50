// Any bytes in the save file's place go through the player state's whole load: the
// stream, the record, the fields of the player state. The start must always finish,
// and never lose the file: it is either loaded or kept aside byte for byte. A loaded
// record is saved and loaded again by a second run, which must give the same record, and
// a game counted on it steps every counter on in defined arithmetic.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <utility>

#include "fuzz_folder.h"
#include "platform/core/scene.h"
#include "platform/data/nrbf_reader.h"
#include "state/ad_control.h"
#include "state/facebook_s.h"
#include "state/game_control.h"
#include "state/main_references.h"
#include "state/player_data.h"
#include "windows/header_footer.h"

namespace {

// The player state as the program starts it, on the scratch folder.
struct Run {
    tw::Scene scene;
    tw::GameControl* gc = nullptr;
    Run() {
        scene.CreateObject("References").AddComponent<tw::Main_References>();
        scene.CreateObject("HeaderFooter").AddComponent<tw::HeaderFooter>();
        scene.CreateObject("FacebookS").AddComponent<tw::FacebookS>();
        scene.CreateObject("AdControl").AddComponent<tw::AdControl>();
        gc = &scene.CreateObject("GameControl").AddComponent<tw::GameControl>();
        gc->dataFolder = fuzz::Folder();
        scene.Tick(1.0f / 60.0f);
        if (!gc->init_finished) std::abort();
    }
};

// The record in the save file, or nothing when it does not read as one.
std::unique_ptr<tw::PlayerData> Stored() {
    const std::string bytes = fuzz::ReadAll(fuzz::Folder() / tw::GameControl::kSaveFileName);
    auto object = tw::ReadNrbf({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()});
    if (!object) return nullptr;
    auto record = tw::PlayerData::FromNrbf(*object);
    if (!record) return nullptr;
    return std::make_unique<tw::PlayerData>(std::move(*record));
}

// A finished game counted on the loaded state, as the end of a game counts it: whatever
// the file held (the largest int too), the counters step on in defined arithmetic, which
// the sanitizer checks, and each is one more, wrapping past the largest int.
void CountAGame(tw::GameControl& gc, const tw::PlayerData& loaded) {
    for (int32_t grade = 1; grade <= 4; ++grade) gc.CountTrophy(grade);
    gc.CountGamePlayed(true);
    gc.CountAdvertGame();
    using tw::GameControl;
    const std::pair<int32_t, int32_t> counted[] = {
        {gc.trophies_diamond, loaded.trophies_diamond},
        {gc.trophies_gold, loaded.trophies_gold},
        {gc.trophies_silver, loaded.trophies_silver},
        {gc.trophies_bronze, loaded.trophies_bronze},
        {gc.trophies_diamond_other, loaded.trophies_diamond_other},
        {gc.trophies_gold_other, loaded.trophies_gold_other},
        {gc.trophies_silver_other, loaded.trophies_silver_other},
        {gc.trophies_bronze_other, loaded.trophies_bronze_other},
        {gc.games_played, loaded.games_played},
        {gc.games_played_current, loaded.games_played_current},
        {gc.games_played_other, loaded.games_played_other},
        {gc.advert_counter, loaded.advert_counter},
    };
    for (const auto& [now, was] : counted) {
        if (now != GameControl::Counted(was)) std::abort();
    }
    // The totals and the rating over such counts are defined too.
    (void)gc.GetTotalTrophies();
    (void)gc.CalculateRating(false);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto save = fuzz::FreshFile(tw::GameControl::kSaveFileName, input);
    const auto kept = fuzz::Folder() / "playerInfo.dat.unreadable-1";
    std::unique_ptr<tw::PlayerData> given = Stored();

    auto first = std::make_unique<Run>();
    if (!given) {
        // Refused: kept aside unchanged, and the defaults are in the state.
        if (fuzz::ReadAll(kept) != input || std::filesystem::exists(save)) std::abort();
        if (first->gc->suit_change_count != 5 || first->gc->saves != 0) std::abort();
        return 0;
    }
    if (std::filesystem::exists(kept)) std::abort();
    first->gc->Save(false);
    std::unique_ptr<tw::PlayerData> saved = Stored();
    if (!saved) std::abort();
    // What the save must hold: the record read, counted once more; the trophy list and
    // the last-update text never come from the file.
    tw::PlayerData expected = *given;
    expected.saves = static_cast<int32_t>(static_cast<uint32_t>(given->saves) + 1u);
    expected.trophyJson = std::string();
    expected.last_server_update.reset();
    if (!(*saved == expected)) std::abort();
    CountAGame(*first->gc, *given);
    first.reset();

    auto second = std::make_unique<Run>();
    if (std::filesystem::exists(kept)) std::abort();
    second->gc->Save(false);
    std::unique_ptr<tw::PlayerData> again = Stored();
    if (!again) std::abort();
    expected.saves = static_cast<int32_t>(static_cast<uint32_t>(expected.saves) + 1u);
    if (!(*again == expected)) std::abort();
    return 0;
}
