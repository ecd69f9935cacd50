#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

// JSON records: a plain struct declares its fields once, in order, and gets a tolerant
// reader and a compact writer.
//
//   struct TrophyInfo {
//       int32_t type = 0;
//       std::string dateTime;
//       static constexpr std::string_view kJsonName = "TrophyInfo";  // optional, for logs
//       static constexpr auto JsonFields() {
//           return std::tuple{JsonField{"type", &TrophyInfo::type},
//                             JsonField{"dateTime", &TrophyInfo::dateTime}};
//       }
//   };
//
// Reading: an absent key, or a JSON null, leaves the field as the record was made (zero,
// false, empty); keys the record does not name are ignored; a value of the wrong kind
// (a string for an int, a fraction for an int, a number out of the field's range) leaves
// that field as made and logs a warning. Text that is not JSON, or not an object, gives
// the record as made and a warning; so does text that nests deeper than kMaxJsonDepth.
// Nothing throws.
// Writing: one object without layout white space, keys in field order.
// Field types: int32_t, uint32_t, float, bool, std::string.

namespace tw {

// The deepest nesting of arrays and objects that a JSON text from outside may have. A
// deeper text is refused before it is parsed, so nothing that walks a value (writing it,
// copying or comparing it) ever recurses without bound over outside data.
inline constexpr size_t kMaxJsonDepth = 64;

// Whether the text nests arrays and objects deeper than `limit`, found in one pass over
// its bytes without parsing it (brackets inside strings do not count).
bool JsonNestsDeeperThan(std::string_view text, size_t limit);

// An outside JSON text, parsed; a discarded value when it is not JSON or nests deeper
// than kMaxJsonDepth, and then `why` says which, in a short line that may follow "text ".
nlohmann::json ParseOutsideJson(std::string_view text, std::string& why);

// An outside value for a log line: a number, a boolean or null as written, a string cut
// to a short excerpt, an array or an object only by its kind.
std::string JsonLogExcerpt(const nlohmann::json& value);

template <class Record, class T>
struct JsonField {
    const char* key;
    T Record::*member;
};
template <class Record, class T>
JsonField(const char*, T Record::*) -> JsonField<Record, T>;

template <class R>
concept JsonRecord = requires {
    R::JsonFields();
};

namespace json_detail {

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Each returns false with a short reason when the value does not fit the field.
bool ReadValue(const Json& value, int32_t& out, std::string& why);
bool ReadValue(const Json& value, uint32_t& out, std::string& why);
bool ReadValue(const Json& value, float& out, std::string& why);
bool ReadValue(const Json& value, bool& out, std::string& why);
bool ReadValue(const Json& value, std::string& out, std::string& why);

OrderedJson WriteValue(int32_t v);
OrderedJson WriteValue(uint32_t v);
OrderedJson WriteValue(float v);
OrderedJson WriteValue(bool v);
OrderedJson WriteValue(const std::string& v);

// Parses outside text; a discarded value (and a warning naming `what`) when it is not
// JSON or nests too deep.
Json Parse(std::string_view text, std::string_view what);
void Warn(std::string_view what, std::string_view message);
std::string Dump(const OrderedJson& value);

template <class R>
constexpr std::string_view NameOf() {
    if constexpr (requires { R::kJsonName; }) {
        return R::kJsonName;
    } else {
        return "JSON record";
    }
}

template <JsonRecord R>
void ReadFields(const Json& object, R& record) {
    std::apply(
        [&](const auto&... field) {
            auto one = [&](const auto& f) {
                auto it = object.find(f.key);
                if (it == object.end() || it->is_null()) return;
                std::string why;
                auto& target = record.*(f.member);
                auto value = target;
                if (ReadValue(*it, value, why)) {
                    target = std::move(value);
                } else {
                    Warn(NameOf<R>(), std::string("key \"") + f.key + "\" " + why);
                }
            };
            (one(field), ...);
        },
        R::JsonFields());
}

template <JsonRecord R>
OrderedJson WriteFields(const R& record) {
    OrderedJson object = OrderedJson::object();
    std::apply(
        [&](const auto&... field) {
            ((object[field.key] = WriteValue(record.*(field.member))), ...);
        },
        R::JsonFields());
    return object;
}

template <class T>
const T& Deref(const T& v) {
    return v;
}
template <class T>
const T& Deref(const std::shared_ptr<T>& p) {
    return *p;
}

}  // namespace json_detail

// One record from the text of one JSON object.
template <JsonRecord R>
R ReadJsonRecord(std::string_view text) {
    R record{};
    json_detail::Json parsed = json_detail::Parse(text, json_detail::NameOf<R>());
    if (parsed.is_discarded()) return record;
    if (!parsed.is_object()) {
        json_detail::Warn(json_detail::NameOf<R>(), "text is not a JSON object");
        return record;
    }
    json_detail::ReadFields(parsed, record);
    return record;
}

// Records from the text of a JSON array of objects. Elements that are not objects are
// skipped with a warning; text that is not an array gives no records and a warning.
template <JsonRecord R>
std::vector<R> ReadJsonArray(std::string_view text) {
    std::vector<R> records;
    json_detail::Json parsed = json_detail::Parse(text, json_detail::NameOf<R>());
    if (parsed.is_discarded()) return records;
    if (!parsed.is_array()) {
        json_detail::Warn(json_detail::NameOf<R>(), "text is not a JSON array");
        return records;
    }
    records.reserve(parsed.size());
    for (const json_detail::Json& element : parsed) {
        if (!element.is_object()) {
            json_detail::Warn(json_detail::NameOf<R>(), "array element is not an object");
            continue;
        }
        R& record = records.emplace_back();
        json_detail::ReadFields(element, record);
    }
    return records;
}

template <JsonRecord R>
std::string WriteJsonRecord(const R& record) {
    return json_detail::Dump(json_detail::WriteFields(record));
}

// A JSON array of the records of a container of records or of shared pointers to records
// (null pointers are left out).
template <class Container>
std::string WriteJsonArray(const Container& records) {
    json_detail::OrderedJson array = json_detail::OrderedJson::array();
    for (const auto& element : records) {
        if constexpr (requires { element == nullptr; }) {
            if (element == nullptr) continue;
        }
        array.push_back(json_detail::WriteFields(json_detail::Deref(element)));
    }
    return json_detail::Dump(array);
}

}  // namespace tw
