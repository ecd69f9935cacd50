/*
 * Builds the stream of one object in memory. CheckObject runs first, so the writing after it has
 * no failure returns of its own. The class record lists names, binary types and primitive types in
 * separate runs, and the values follow in the same member order, which is how a reader matches
 * them up.
 */
#include "platform/data/nrbf_writer.h"

#include <string>

#include "platform/data/date_time.h"
#include "platform/data/nrbf_format.h"

namespace tw {
namespace {

class ByteWriter {
  public:
    std::vector<uint8_t> bytes;

    void U8(uint8_t v) { bytes.push_back(v); }
    void U32(uint32_t v) {
        for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    void I32(int32_t v) { U32(static_cast<uint32_t>(v)); }
    void U64(uint64_t v) {
        for (int i = 0; i < 8; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    }
    // Length in 7-bit groups, low group first, high bit set while more follow.
    void LengthPrefixed(const std::string& s) {
        // The cast loses nothing for the strings written here: CheckObject has bounded their
        // sizes.
        uint32_t n = static_cast<uint32_t>(s.size());
        while (n >= 0x80) {
            // The cast keeps the low byte: 300 | 0x80 is 0x1ac, written as ac, and the remaining
            // 300 >> 7 = 2 ends the loop as 02.
            U8(static_cast<uint8_t>(n | 0x80));
            n >>= 7;
        }
        U8(static_cast<uint8_t>(n));
        bytes.insert(bytes.end(), s.begin(), s.end());
    }
};

struct MemberType {
    uint8_t binary;
    uint8_t primitive;  // only for primitive members
};

MemberType TypeOf(const NrbfValue& v) {
    // The cases follow the order of the alternatives in NrbfValue; a change to that order must be
    // made here too, or members get wrong types.
    switch (v.index()) {
        case 0:
            return {nrbf::kBinaryPrimitive, nrbf::kPrimitiveInt32};
        case 1:
            return {nrbf::kBinaryPrimitive, nrbf::kPrimitiveUInt32};
        case 2:
            return {nrbf::kBinaryPrimitive, nrbf::kPrimitiveBoolean};
        case 3:
            return {nrbf::kBinaryPrimitive, nrbf::kPrimitiveDateTime};
        default:
            // The 0 only fills the field; WriteNrbf skips it for strings.
            return {nrbf::kBinaryString, 0};
    }
}

// Gives the first reason against writing the object, or an empty string when there is none.
std::string CheckObject(const NrbfObject& object) {
    if (object.members.size() > nrbf::kMaxMembers) return "too many members";
    if (object.libraryName.size() > nrbf::kMaxNameBytes) return "library name too long";
    if (object.className.size() > nrbf::kMaxNameBytes) return "class name too long";
    for (const NrbfMember& m : object.members) {
        if (m.name.size() > nrbf::kMaxNameBytes)
            return "member name too long: " + m.name.substr(0, 64);
        if (const auto* dt = std::get_if<NrbfDateTime>(&m.value)) {
            if (dt->ticks < 0 || dt->ticks > UtcDateTime::kMaxTicks) {
                return "date-time out of range in member " + m.name;
            }
            // A larger kind would not survive the shift by 62: 4 would come out as 0.
            if (static_cast<uint8_t>(dt->kind) > 2)
                return "unknown date-time kind in member " + m.name;
        }
        if (const auto* s = std::get_if<std::optional<std::string>>(&m.value)) {
            // An absent string has no size to check, so presence is tested first.
            if (*s && (*s)->size() > nrbf::kMaxValueBytes)
                return "string too long in member " + m.name;
        }
    }
    return {};
}

}  // namespace

Result<std::vector<uint8_t>> WriteNrbf(const NrbfObject& object) {
    if (std::string why = CheckObject(object); !why.empty()) {
        return Result<std::vector<uint8_t>>::Fail("cannot write " + object.className + ": " + why);
    }
    ByteWriter w;

    w.U8(nrbf::kSerializedStreamHeader);
    w.I32(nrbf::kRootId);
    w.I32(nrbf::kHeaderId);
    w.I32(1);  // major version
    w.I32(0);  // minor version

    w.U8(nrbf::kBinaryLibrary);
    w.I32(nrbf::kLibraryId);
    w.LengthPrefixed(object.libraryName);

    w.U8(nrbf::kClassWithMembersAndTypes);
    w.I32(nrbf::kRootId);
    w.LengthPrefixed(object.className);
    w.I32(static_cast<int32_t>(object.members.size()));
    for (const NrbfMember& m : object.members) w.LengthPrefixed(m.name);
    for (const NrbfMember& m : object.members) w.U8(TypeOf(m.value).binary);
    for (const NrbfMember& m : object.members) {
        MemberType t = TypeOf(m.value);
        if (t.binary == nrbf::kBinaryPrimitive) w.U8(t.primitive);
    }
    // Must equal the id in the library record above; ReadNrbf refuses a class that names another.
    w.I32(nrbf::kLibraryId);

    // Counts string records, not members: the values "a", null, "b" use ids 3 and 4.
    int32_t nextStringId = nrbf::kFirstStringId;
    for (const NrbfMember& m : object.members) {
        std::visit(
            [&](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<T, int32_t>) {
                    w.I32(v);
                } else if constexpr (std::is_same_v<T, uint32_t>) {
                    w.U32(v);
                } else if constexpr (std::is_same_v<T, bool>) {
                    w.U8(v ? 1 : 0);
                } else if constexpr (std::is_same_v<T, NrbfDateTime>) {
                    // Utc with 5 ticks gives 0x4000000000000005. Negative ticks would spill into
                    // the kind bits; CheckObject has refused them.
                    w.U64(static_cast<uint64_t>(v.ticks) | (static_cast<uint64_t>(v.kind) << 62));
                } else if (v) {
                    // Equal texts in two members each get a full record with its own id; no member
                    // references are written.
                    w.U8(nrbf::kBinaryObjectString);
                    w.I32(nextStringId++);
                    w.LengthPrefixed(*v);
                } else {
                    w.U8(nrbf::kObjectNull);
                }
            },
            m.value);
    }

    w.U8(nrbf::kMessageEnd);
    return Result<std::vector<uint8_t>>::Ok(std::move(w.bytes));
}

}  // namespace tw
