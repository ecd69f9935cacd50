/*
 * Parses one object in a single forward pass and stops at the first thing that does not fit.
 * ReadNrbf runs the header, library and class steps in that order, because they hand ids and
 * member kinds on to later steps, then reads one value per member and the end record. The steps
 * share a cursor that keeps the first error, a set of used ids, and a map of string records for
 * references to look up. On failure the partly filled object is dropped and only the error goes
 * out.
 */
#include "platform/data/nrbf_reader.h"

#include <map>
#include <set>
#include <string>

#include "platform/data/date_time.h"
#include "platform/data/nrbf_format.h"

namespace tw {
namespace {

// Reads little-endian values; every read checks the bytes left and records the first
// failure, after which all reads fail.
class ByteReader {
  public:
    // Keeps a view, not a copy: the bytes must outlive the reader.
    explicit ByteReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

    std::size_t offset() const { return pos_; }
    std::size_t left() const { return bytes_.size() - pos_; }
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

    // Returns false in every case, so a caller can fail and return in one statement. The offset is
    // where the cursor stands: a four-byte id read at byte 10 and then refused is reported at byte
    // 14.
    bool Fail(const std::string& why) {
        if (error_.empty()) error_ = why + " at byte " + std::to_string(pos_);
        return false;
    }

    bool U8(uint8_t& out) {
        if (failed() || left() < 1) return Fail("stream cut short");
        out = bytes_[pos_++];
        return true;
    }
    bool U32(uint32_t& out) {
        // The full width is checked before a byte is taken, so a short read leaves the cursor and
        // `out` as they were.
        if (failed() || left() < 4) return Fail("stream cut short");
        out = 0;
        // Lowest byte first: 01 02 00 00 gives 1 + 2 * 256 = 513.
        for (int i = 0; i < 4; ++i) out |= uint32_t{bytes_[pos_++]} << (8 * i);
        return true;
    }
    bool I32(int32_t& out) {
        uint32_t u = 0;
        if (!U32(u)) return false;
        out = static_cast<int32_t>(u);
        return true;
    }
    bool U64(uint64_t& out) {
        if (failed() || left() < 8) return Fail("stream cut short");
        out = 0;
        // Widened before the shift, since shifting a 32-bit value by 32 or more is undefined.
        for (int i = 0; i < 8; ++i) out |= uint64_t{bytes_[pos_++]} << (8 * i);
        return true;
    }
    // A length-prefixed string of at most `limit` bytes.
    bool LengthPrefixed(std::string& out, std::size_t limit) {
        uint32_t length = 0;
        for (int i = 0;; ++i) {
            uint8_t b = 0;
            if (!U8(b)) return false;
            // Four groups fill 28 bits, so the fifth byte may add only three more. The mask also
            // refuses its continuation bit, which is what ends the loop after five bytes at most.
            if (i == 4 && (b & 0xf8) != 0) return Fail("string length over 31 bits");
            // Bytes ac 02 give 0x2c + (2 << 7) = 44 + 256 = 300.
            length |= uint32_t{static_cast<uint8_t>(b & 0x7f)} << (7 * i);
            if ((b & 0x80) == 0) break;
        }
        if (length > limit)
            return Fail("string of " + std::to_string(length) + " bytes over the limit");
        // Both length checks stand before the copy, so a huge declared length allocates nothing
        // for the text.
        if (length > left())
            return Fail("string of " + std::to_string(length) + " bytes cut short");
        out.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), length);
        pos_ += length;
        return true;
    }
    bool Record(uint8_t expected, const char* what) {
        const std::size_t at = pos_;
        uint8_t type = 0;
        if (!U8(type)) return false;
        if (type != expected) {
            // Steps back so that the error names the byte of the record type itself, not the one
            // after it.
            pos_ = at;
            return Fail(std::string("record type ") + std::to_string(type) + ", expected " + what);
        }
        return true;
    }

  private:
    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
    std::string error_;
};

enum class Kind { Int32, UInt32, Boolean, DateTime, String };

// State of one parse. A method that returns false has left the reason in `in` and may have half
// filled its outputs, so the caller must stop there.
struct Reader {
    ByteReader in;
    std::set<int32_t> ids;  // object ids seen, each must be new
    // The members that string records were read into, by the records' ids, for member
    // references to them. A reference copies the text, within a budget of the input's size
    // so that no stream of references makes the object much larger than the stream.
    std::map<int32_t, std::size_t> strings;
    std::size_t copyBudget = 0;

    // Library, class and string records draw on one set, so a string cannot reuse the id of the
    // library or of the root object.
    bool NewId(int32_t id, const char* what) {
        if (id <= 0)
            return in.Fail(std::string(what) + " id " + std::to_string(id) + " not positive");
        if (!ids.insert(id).second) {
            return in.Fail(std::string(what) + " id " + std::to_string(id) + " used twice");
        }
        return true;
    }

    // Hands out the root id for Class to compare with its own. The header id is read only to move
    // past it; its value is not checked.
    bool Header(int32_t& rootId) {
        int32_t headerId = 0, major = 0, minor = 0;
        if (!in.Record(nrbf::kSerializedStreamHeader, "the serialization header")) return false;
        if (!in.I32(rootId) || !in.I32(headerId) || !in.I32(major) || !in.I32(minor)) return false;
        if (major != 1 || minor != 0) {
            return in.Fail("format version " + std::to_string(major) + "." + std::to_string(minor));
        }
        if (rootId <= 0) return in.Fail("root id " + std::to_string(rootId) + " not positive");
        return true;
    }

    bool Library(NrbfObject& object, int32_t& libraryId) {
        if (!in.Record(nrbf::kBinaryLibrary, "a library")) return false;
        if (!in.I32(libraryId) || !NewId(libraryId, "library")) return false;
        return in.LengthPrefixed(object.libraryName, nrbf::kMaxNameBytes);
    }

    // Follows the order of the stream: all names, all binary types, a primitive type byte for
    // primitive members only, then the library id. An Int32 member followed by a string member has
    // the type bytes 00 01 08.
    bool Class(NrbfObject& object, int32_t rootId, int32_t libraryId, std::vector<Kind>& kinds) {
        if (!in.Record(nrbf::kClassWithMembersAndTypes, "a class with members and types"))
            return false;
        int32_t objectId = 0, count = 0;
        if (!in.I32(objectId)) return false;
        if (objectId != rootId)
            return in.Fail("class id " + std::to_string(objectId) + " is not the root id");
        if (!NewId(objectId, "class")) return false;
        if (!in.LengthPrefixed(object.className, nrbf::kMaxNameBytes) || !in.I32(count))
            return false;
        if (count < 0 || static_cast<std::size_t>(count) > nrbf::kMaxMembers) {
            return in.Fail("member count " + std::to_string(count) + " impossible");
        }
        // Each member takes at least two bytes (an empty name and its binary type); checked
        // before anything is allocated for them.
        if (static_cast<std::size_t>(count) * 2 > in.left()) {
            return in.Fail("stream cut short for " + std::to_string(count) + " members");
        }
        // Sized once here; Value later fills the members by index. A count of 0 is accepted and
        // leaves no values to read.
        object.members.resize(static_cast<std::size_t>(count));
        for (NrbfMember& m : object.members) {
            if (!in.LengthPrefixed(m.name, nrbf::kMaxNameBytes)) return false;
        }
        // The binary types are kept for a second pass, because the first primitive type byte comes
        // only after the last of them.
        std::vector<uint8_t> binaryTypes(object.members.size());
        for (uint8_t& t : binaryTypes) {
            if (!in.U8(t)) return false;
            if (t != nrbf::kBinaryPrimitive && t != nrbf::kBinaryString) {
                return in.Fail("member binary type " + std::to_string(t) + " not supported");
            }
        }
        // Gets exactly one entry per member, in member order; ReadNrbf counts on this when it uses
        // one index for both lists.
        kinds.clear();
        for (uint8_t t : binaryTypes) {
            if (t == nrbf::kBinaryString) {
                kinds.push_back(Kind::String);
                continue;
            }
            uint8_t p = 0;
            if (!in.U8(p)) return false;
            switch (p) {
                case nrbf::kPrimitiveInt32:
                    kinds.push_back(Kind::Int32);
                    break;
                case nrbf::kPrimitiveUInt32:
                    kinds.push_back(Kind::UInt32);
                    break;
                case nrbf::kPrimitiveBoolean:
                    kinds.push_back(Kind::Boolean);
                    break;
                case nrbf::kPrimitiveDateTime:
                    kinds.push_back(Kind::DateTime);
                    break;
                default:
                    return in.Fail("member primitive type " + std::to_string(p) + " not supported");
            }
        }
        int32_t classLibrary = 0;
        if (!in.I32(classLibrary)) return false;
        if (classLibrary != libraryId) {
            return in.Fail("class library id " + std::to_string(classLibrary) + " unknown");
        }
        return true;
    }

    // Primitive values lie bare in the stream, with their type known from the class record. A
    // string instead starts with a record type byte of its own, so its case leaves the switch and
    // goes on below.
    bool Value(std::vector<NrbfMember>& members, std::size_t index, Kind kind) {
        NrbfMember& m = members[index];
        switch (kind) {
            case Kind::Int32: {
                int32_t v = 0;
                if (!in.I32(v)) return false;
                m.value = v;
                return true;
            }
            case Kind::UInt32: {
                uint32_t v = 0;
                if (!in.U32(v)) return false;
                m.value = v;
                return true;
            }
            case Kind::Boolean: {
                uint8_t v = 0;
                if (!in.U8(v)) return false;
                if (v > 1) return in.Fail("boolean value " + std::to_string(v));
                m.value = v == 1;
                return true;
            }
            case Kind::DateTime: {
                uint64_t raw = 0;
                if (!in.U64(raw)) return false;
                // The low 62 bits are the ticks and the top two the kind: 0x4000000000000005 is 5
                // ticks of kind 1, Utc. The mask rules out negative ticks, so only the upper bound
                // is tested.
                const auto ticks = static_cast<int64_t>(raw & nrbf::kTicksMask);
                const auto kind = static_cast<uint8_t>(raw >> 62);
                if (ticks > UtcDateTime::kMaxTicks) return in.Fail("date-time out of range");
                // DateTimeKind has no value 3, so a plain cast would give an unnamed kind.
                if (kind == nrbf::kLocalAmbiguousKind) {
                    m.value = NrbfDateTime{ticks, DateTimeKind::Local};
                    return true;
                }
                m.value = NrbfDateTime{ticks, static_cast<DateTimeKind>(kind)};
                return true;
            }
            case Kind::String:
                break;
        }
        uint8_t type = 0;
        if (!in.U8(type)) return false;
        if (type == nrbf::kObjectNull) {
            // The null record carries no id, so no reference can lead to it.
            m.value = std::optional<std::string>();
            return true;
        }
        if (type == nrbf::kMemberReference) return Reference(members, index);
        if (type != nrbf::kBinaryObjectString) {
            return in.Fail("record type " + std::to_string(type) + " for string member " + m.name);
        }
        int32_t id = 0;
        std::string text;
        if (!in.I32(id) || !NewId(id, "string") || !in.LengthPrefixed(text, nrbf::kMaxValueBytes)) {
            return false;
        }
        // Stored only after the whole record was read, and NewId has already refused a repeated
        // id, so the entry is new.
        strings.emplace(id, index);
        m.value = std::optional<std::string>(std::move(text));
        return true;
    }

    // Another writer writes a string object that two members share once, and a reference
    // to it for the second member.
    bool Reference(std::vector<NrbfMember>& members, std::size_t index) {
        int32_t id = 0;
        if (!in.I32(id)) return false;
        auto it = strings.find(id);
        if (it == strings.end()) {
            return in.Fail("reference to " + std::to_string(id) +
                           ", not a string read before, for string member " + members[index].name);
        }
        // The map holds only members filled from string records, so both the variant's type and
        // the presence of the text are certain here.
        const std::string& text = *std::get<std::optional<std::string>>(members[it->second].value);
        // With a 1000-byte stream, a 400-byte text can be copied by two references; a third finds
        // 200 left and fails.
        if (text.size() > copyBudget) return in.Fail("references copy too many bytes");
        copyBudget -= text.size();
        members[index].value = std::optional<std::string>(text);
        return true;
    }
};

}  // namespace

Result<NrbfObject> ReadNrbf(std::span<const uint8_t> bytes) {
    // Filled in the order of the fields: cursor, used ids, string records, copy budget.
    Reader r{ByteReader(bytes), {}, {}, bytes.size()};
    NrbfObject object;
    std::vector<Kind> kinds;
    int32_t rootId = 0, libraryId = 0;
    // The short circuit matters: Class compares against the ids that the two steps before it read.
    bool ok = r.Header(rootId) && r.Library(object, libraryId) &&
              r.Class(object, rootId, libraryId, kinds);
    for (std::size_t i = 0; ok && i < kinds.size(); ++i) ok = r.Value(object.members, i, kinds[i]);
    ok = ok && r.in.Record(nrbf::kMessageEnd, "the message end");
    if (ok && r.in.left() != 0) ok = r.in.Fail("bytes after the message end");
    // The error is set whenever ok is false, since each failing path goes through
    // ByteReader::Fail.
    if (!ok) return Result<NrbfObject>::Fail(r.in.error());
    return Result<NrbfObject>::Ok(std::move(object));
}

}  // namespace tw
