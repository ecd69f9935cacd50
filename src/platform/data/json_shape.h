#pragma once

#include <nlohmann/json.hpp>
#include <string_view>
#include <tuple>

#include "platform/data/json_record.h"

// Checks of what a text holds before it is read as records: the tolerant reader gives a
// record of zeros for any text, which is right for absent keys but not for a page that is
// no record at all.

namespace tw {

// Whether the text is one JSON object holding at least one of the record's keys.
template <JsonRecord R>
bool IsJsonRecordText(std::string_view text) {
    const auto parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    return std::apply([&](const auto&... field) { return (parsed.contains(field.key) || ...); },
                      R::JsonFields());
}

// Whether the text is one JSON array; checked without building it.
bool IsJsonArrayText(std::string_view text);

}  // namespace tw
