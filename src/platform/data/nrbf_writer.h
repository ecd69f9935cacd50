#pragma once

#include <cstdint>
#include <vector>

#include "platform/data/nrbf_object.h"
#include "platform/data/result.h"

namespace tw {

// Writes one object as a complete binary remoting stream: the serialization header (root
// id 1, header id -1, version 1.0), the library record (id 2), the class record with
// members and their types, the member values in order (string records numbered from 3,
// absent strings as the null record) and the message end. All numbers little-endian,
// strings UTF-8 with 7-bit encoded lengths.
// Fails, writing nothing, for what the reader would refuse: a name or string over the
// reader's limits, too many members, or a date-time out of range or of an unknown kind.
Result<std::vector<uint8_t>> WriteNrbf(const NrbfObject& object);

}  // namespace tw
