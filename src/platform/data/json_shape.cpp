#include "platform/data/json_shape.h"

#include <cctype>

namespace tw {

bool IsJsonArrayText(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    return i < text.size() && text[i] == '[' && nlohmann::json::accept(text);
}

}  // namespace tw
