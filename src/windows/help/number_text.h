#pragma once

#include <cstdint>
#include <string>

namespace tw {

// A rating or trophy value with thousands separators ("12,500"); zero reads "0".
inline std::string GroupedNumber(int32_t value) {
    const bool negative = value < 0;
    uint32_t magnitude =
        negative ? 0u - static_cast<uint32_t>(value) : static_cast<uint32_t>(value);
    std::string digits = std::to_string(magnitude);
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return negative ? "-" + out : out;
}

}  // namespace tw
