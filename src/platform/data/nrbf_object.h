#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace tw {

// The kind carried in the top two bits of a stored date-time.
enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2 };

// A stored date-time: 100 ns ticks since 0001-01-01 (62 bits) and its kind.
struct NrbfDateTime {
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool operator==(const NrbfDateTime&) const = default;
};

// The value of one member; its alternative is the member's type in the stream.
// A string member is present (a string record, also when empty) or absent (the null record).
using NrbfValue = std::variant<int32_t, uint32_t, bool, NrbfDateTime, std::optional<std::string>>;

struct NrbfMember {
    std::string name;
    NrbfValue value;
    bool operator==(const NrbfMember&) const = default;
};

// One serialized object of a class with primitive and string members, and the name of the
// library that declares its class. This is the whole content of a stream.
struct NrbfObject {
    std::string libraryName;
    std::string className;
    std::vector<NrbfMember> members;

    void Add(std::string name, NrbfValue value) {
        members.push_back({std::move(name), std::move(value)});
    }
    // The first member of that name, or null.
    const NrbfMember* Find(std::string_view name) const;
    // The member's value when it exists with that type; nothing otherwise.
    std::optional<int32_t> GetInt32(std::string_view name) const;
    std::optional<uint32_t> GetUInt32(std::string_view name) const;
    std::optional<bool> GetBoolean(std::string_view name) const;
    std::optional<NrbfDateTime> GetDateTime(std::string_view name) const;
    // Outer: the member exists as a string member; inner: present or the null record.
    std::optional<std::optional<std::string>> GetString(std::string_view name) const;

    bool operator==(const NrbfObject&) const = default;
};

}  // namespace tw
