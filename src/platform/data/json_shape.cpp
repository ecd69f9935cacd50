/*
 * Judges a text by its outer characters alone, on a view trimmed without copying.
 */
#include "platform/data/json_shape.h"

#include <cctype>

namespace tw {

bool LooksLikeJsonArray(std::string_view text) {
    auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    // The size test comes first: front() on an empty view is undefined.
    return text.size() >= 2 && text.front() == '[' && text.back() == ']';
}

}  // namespace tw
