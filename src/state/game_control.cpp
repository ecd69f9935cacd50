#include "state/game_control.h"

#include "platform/core/singleton.h"

namespace tw {

GameControl* GameControl::control = nullptr;

void GameControl::Created() {
    ClaimSingleton(control, this);
}

void GameControl::Destroyed() {
    ReleaseSingleton(control, this);
}

void GameControl::CheckForLastChecks() {
    ++lastChecksRuns;
}

void GameControl::ResetLastAskedLogin() {
    last_asked_login = UtcDateTime::Now();
}

int32_t GameControl::CalculateRating(bool current) const {
    // Unsigned arithmetic: the sum wraps like the 32-bit counters instead of overflowing.
    auto sum = [this](int32_t d, int32_t g, int32_t s, int32_t b) {
        uint32_t total = static_cast<uint32_t>(d) * static_cast<uint32_t>(gameData.rating_diamond) +
                         static_cast<uint32_t>(g) * static_cast<uint32_t>(gameData.rating_gold) +
                         static_cast<uint32_t>(s) * static_cast<uint32_t>(gameData.rating_silver) +
                         static_cast<uint32_t>(b) * static_cast<uint32_t>(gameData.rating_bronze);
        return static_cast<int32_t>(total);
    };
    if (current) {
        return sum(trophies_diamond_current, trophies_gold_current, trophies_silver_current,
                   trophies_bronze_current);
    }
    return sum(trophies_diamond, trophies_gold, trophies_silver, trophies_bronze);
}

int32_t GameControl::GetTotalTrophiesCurrent() const {
    return trophies_diamond_current + trophies_gold_current + trophies_silver_current +
           trophies_bronze_current;
}

std::string GameControl::CurrentSeasonString() const {
    return "Season " + std::to_string(gameData.rating_version);
}

}  // namespace tw
