/*
 * Escapes the text byte by byte; the limit counts input bytes, so the escaped result can be longer
 * than it.
 */
#include "platform/core/log_text.h"

#include <cstdio>

namespace tw {

std::string LogSafeText(std::string_view text, size_t limit) {
    const bool cut = text.size() > limit;
    if (cut) text = text.substr(0, limit);
    std::string out;
    out.reserve(text.size() + 8);
    for (char c : text) {
        // Where char is signed, bytes from 0x80 up would compare as below 0x20; as unsigned they
        // pass through unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (c == '\\') {
            out += "\\\\";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\t') {
            out += "\\t";
        } else if (u < 0x20 || u == 0x7f) {
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", u);
            out += hex;
        } else {
            out += c;
        }
    }
    if (cut) out += "...";
    return out;
}

}  // namespace tw
