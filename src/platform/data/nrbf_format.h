#pragma once

#include <cstddef>
#include <cstdint>

// Numbers of the binary remoting record format shared by the writer and the reader; only
// the records and types this layer uses are named.
namespace tw::nrbf {

// Record type, the first byte of every record.
enum RecordType : uint8_t {
    kSerializedStreamHeader = 0,
    kClassWithMembersAndTypes = 5,
    kBinaryObjectString = 6,
    kMemberReference = 9,
    kObjectNull = 10,
    kMessageEnd = 11,
    kBinaryLibrary = 12,
};

// Binary type of a member.
enum BinaryType : uint8_t {
    kBinaryPrimitive = 0,
    kBinaryString = 1,
};

// Primitive type of a primitive member.
enum PrimitiveType : uint8_t {
    kPrimitiveBoolean = 1,
    kPrimitiveInt32 = 8,
    kPrimitiveDateTime = 13,
    kPrimitiveUInt32 = 15,
};

// Fixed ids the writer gives: the root object, its library, then one per string record.
constexpr int32_t kRootId = 1;
constexpr int32_t kLibraryId = 2;
constexpr int32_t kFirstStringId = 3;
constexpr int32_t kHeaderId = -1;

// The largest length a length-prefixed string may declare.
constexpr uint32_t kMaxDeclarableLength = 0x7fffffff;
// Limits the reader (and so the writer) keeps to: any real save is far below them.
constexpr std::size_t kMaxNameBytes = 1024;
constexpr std::size_t kMaxValueBytes = 16u << 20;
constexpr std::size_t kMaxMembers = 1024;

constexpr uint64_t kTicksMask = (uint64_t{1} << 62) - 1;
// A date-time's kind in the top two bits: 0 unspecified, 1 UTC, 2 local; 3 is what the
// platform's formatter writes for a local time in the hour a clock change repeats.
constexpr uint8_t kLocalAmbiguousKind = 3;

}  // namespace tw::nrbf
