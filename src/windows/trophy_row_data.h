#pragma once

#include <memory>

#include "platform/data/date_time.h"
#include "state/trophy_info.h"

namespace tw {

// One row of the profile's trophy list: the trophy and its date (the minimum date when
// the trophy has no date text, or one that cannot be read).
struct TrophyRowData {
    TrophyRef trophy;
    UtcDateTime date = UtcDateTime::MinValue();
    bool dated = false;  // the trophy's date text was read
};

}  // namespace tw
