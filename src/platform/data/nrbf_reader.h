#pragma once

#include <cstdint>
#include <span>

#include "platform/data/nrbf_object.h"
#include "platform/data/result.h"

namespace tw {

// Reads a stream of exactly the shape the writer makes: the serialization header (version
// 1.0), one library record (any name), one class record with members and types whose id
// is the header's root id and whose members are Int32, UInt32, Boolean, DateTime or
// String, the member values (string records with fresh ids, member references to string
// records read before, or the null record), the message end, and nothing after it.
// A date's kind is 0, 1 or 2, or 3 (a local time in a repeated hour, read as Local).
// Every length, id, type and count is checked against the bytes there are; anything cut
// short, malformed, over the limits or of another shape gives an error saying what and at
// which byte. The reader never reads outside the input and allocates no more than the
// input's size (within fixed limits): the strings that references copy are counted too.
Result<NrbfObject> ReadNrbf(std::span<const uint8_t> bytes);

}  // namespace tw
