#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/data/json_record.h"

// Checks of what a text holds before it is read as records: the tolerant reader gives a
// record of zeros for any text, which is right for absent keys but not for a page that is
// no record at all.

namespace tw {

// Whether the text is one JSON object holding at least one of the record's keys (and no
// deeper than the readers take, see kMaxJsonDepth).
template <JsonRecord R>
bool IsJsonRecordText(std::string_view text) {
    std::string why;
    const auto parsed = ParseOutsideJson(text, why);
    if (parsed.is_discarded() || !parsed.is_object()) return false;
    return std::apply([&](const auto&... field) { return (parsed.contains(field.key) || ...); },
                      R::JsonFields());
}

// Whether the text has the outline of one JSON array: "[" first and "]" last, white space
// aside. Cheap; the reader below tells a broken array.
bool LooksLikeJsonArray(std::string_view text);

// The records of a JSON array of objects (elements that are not objects are skipped, as
// ReadJsonArray does), or none when the text is not one JSON array: a broken text makes
// no records up, nor does one that nests too deep. The text is parsed once.
template <JsonRecord R>
std::optional<std::vector<R>> ReadJsonArrayIfArray(std::string_view text) {
    std::string why;
    const auto parsed = ParseOutsideJson(text, why);
    if (parsed.is_discarded() || !parsed.is_array()) return std::nullopt;
    std::vector<R> records;
    records.reserve(parsed.size());
    for (const auto& element : parsed) {
        if (!element.is_object()) continue;
        json_detail::ReadFields(element, records.emplace_back());
    }
    return records;
}

}  // namespace tw
