/*
 * Turns JSON values into typed fields and back, and guards the parsing of outside text. Text first
 * passes a depth scan and then the parser; a failure in either comes back as a discarded value
 * with a reason. The ReadValue overloads check kind and range before storing, so a refused value
 * leaves its target alone and puts a phrase in `why` that fits after the key's name. For output,
 * WriteValue makes the values and Dump prints them on one line.
 */
#include "platform/data/json_record.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "platform/core/log.h"
#include "platform/core/log_text.h"

namespace tw::json_detail {
namespace {

const char* KindOf(const Json& v) {
    switch (v.type()) {
        case Json::value_t::object:
            return "an object";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::number_float:
            return "a number with a fraction";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
            return "a number";
        default:
            return "null";
    }
}

// A whole number of the field's range, from any JSON number that holds one exactly.
template <class Int>
bool ReadInteger(const Json& v, Int& out, std::string& why) {
    constexpr auto lo = std::numeric_limits<Int>::min();
    constexpr auto hi = std::numeric_limits<Int>::max();
    // Tested first because is_number_integer is also true for unsigned values, and one above
    // int64's range would change when read as signed.
    if (v.is_number_unsigned()) {
        const uint64_t u = v.get<uint64_t>();
        if (u > static_cast<uint64_t>(hi)) {
            why = "is out of range";
            return false;
        }
        out = static_cast<Int>(u);
        return true;
    }
    if (v.is_number_integer()) {
        const int64_t i = v.get<int64_t>();
        // For a uint32_t field lo is 0, so -1 is refused here.
        if (i < static_cast<int64_t>(lo) || i > static_cast<int64_t>(hi)) {
            why = "is out of range";
            return false;
        }
        out = static_cast<Int>(i);
        return true;
    }
    if (v.is_number_float()) {
        const double d = v.get<double>();
        // 3.0 and 1e3 count as whole, 2.5 does not. Infinity equals its own truncation, hence the
        // separate finite test.
        if (!std::isfinite(d) || d != std::trunc(d)) {
            why = "is not a whole number";
            return false;
        }
        // A double holds the limits of the 32-bit types exactly, so this comparison is exact and
        // keeps the cast below defined.
        if (d < static_cast<double>(lo) || d > static_cast<double>(hi)) {
            why = "is out of range";
            return false;
        }
        out = static_cast<Int>(d);
        return true;
    }
    why = std::string("is ") + KindOf(v) + ", expected a whole number";
    return false;
}

}  // namespace

bool ReadValue(const Json& v, int32_t& out, std::string& why) {
    return ReadInteger(v, out, why);
}
bool ReadValue(const Json& v, uint32_t& out, std::string& why) {
    return ReadInteger(v, out, why);
}

bool ReadValue(const Json& v, float& out, std::string& why) {
    if (!v.is_number()) {
        why = std::string("is ") + KindOf(v) + ", expected a number";
        return false;
    }
    const double d = v.get<double>();
    // Checked while still a double, as the cast is undefined beyond float's range: 1e39 is
    // refused, while a tiny 1e-50 passes and becomes 0.
    if (!std::isfinite(d) || std::fabs(d) > std::numeric_limits<float>::max()) {
        why = "is out of range";
        return false;
    }
    out = static_cast<float>(d);
    return true;
}

bool ReadValue(const Json& v, bool& out, std::string& why) {
    if (!v.is_boolean()) {
        why = std::string("is ") + KindOf(v) + ", expected true or false";
        return false;
    }
    out = v.get<bool>();
    return true;
}

bool ReadValue(const Json& v, std::string& out, std::string& why) {
    if (!v.is_string()) {
        why = std::string("is ") + KindOf(v) + ", expected a string";
        return false;
    }
    out = v.get<std::string>();
    return true;
}

OrderedJson WriteValue(int32_t v) {
    return v;
}
OrderedJson WriteValue(uint32_t v) {
    return v;
}
OrderedJson WriteValue(bool v) {
    return v;
}
OrderedJson WriteValue(const std::string& v) {
    return v;
}

OrderedJson WriteValue(float v) {
    // JSON has no infinity or NaN; a null is read back like an absent key.
    if (!std::isfinite(v)) return nullptr;
    // The shortest decimal that reads back as this float, so 0.1f is written 0.1 and not
    // as the digits of its double widening.
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    // The fallback if the text conversion fails is the plain widening, which for 0.1f would print
    // as 0.10000000149011612.
    double d = v;
    if (ec == std::errc()) std::from_chars(buf, end, d);
    return d;
}

Json Parse(std::string_view text, std::string_view what) {
    std::string why;
    Json parsed = ParseOutsideJson(text, why);
    // The reason continues the sentence, as in "TrophyInfo: text nests deeper than 64 levels".
    if (parsed.is_discarded()) Warn(what, "text " + why);
    return parsed;
}

void Warn(std::string_view what, std::string_view message) {
    Log::Warning(std::string(what) + ": " + std::string(message));
}

std::string Dump(const OrderedJson& value) {
    // Replacement keeps a stray invalid UTF-8 byte from throwing out of the writer.
    return value.dump(-1, ' ', false, OrderedJson::error_handler_t::replace);
}

}  // namespace tw::json_detail

namespace tw {

bool JsonNestsDeeperThan(std::string_view text, size_t limit) {
    size_t depth = 0;
    bool inString = false;
    bool escaped = false;
    for (const char c : text) {
        if (inString) {
            // A backslash covers just the next byte: after two in a row the second is used up, so
            // a quote that follows does close the string.
            if (escaped) {
                escaped = false;
            } else if (c == '\\') {
                escaped = true;
            } else if (c == '"') {
                inString = false;
            }
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            // With a limit of 2, "[[1]]" passes, and a third opening bracket ends the scan at
            // once.
            if (++depth > limit) return true;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // The depth test above keeps a stray closing bracket from wrapping the unsigned count;
            // judging such text is left to the parser.
            --depth;
        }
    }
    return false;
}

nlohmann::json ParseOutsideJson(std::string_view text, std::string& why) {
    // Checked first: the parser builds the whole value, level by level, before anyone
    // could look at its depth.
    if (JsonNestsDeeperThan(text, kMaxJsonDepth)) {
        why = "nests deeper than " + std::to_string(kMaxJsonDepth) + " levels";
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::exception& e) {
        // The parser's message may quote part of the text; keep the line short.
        why = "is not valid JSON: " + LogSafeText(e.what());
        return nlohmann::json(nlohmann::json::value_t::discarded);
    }
}

std::string JsonLogExcerpt(const nlohmann::json& value) {
    if (value.is_array() || value.is_object()) return json_detail::KindOf(value);
    constexpr size_t kExcerpt = 40;
    if (value.is_string())
        return "\"" + LogSafeText(value.get_ref<const std::string&>(), kExcerpt) + "\"";
    // Strings were handled above, so dump meets no invalid UTF-8 here that would make it throw.
    return LogSafeText(value.dump(), kExcerpt);
}

}  // namespace tw
