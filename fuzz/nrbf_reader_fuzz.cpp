// Any input must give an object or an error, never a crash; an object the reader accepts
// must be writable and read back the same.
#include <cstdlib>

#include "platform/data/nrbf_reader.h"
#include "platform/data/nrbf_writer.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto read = tw::ReadNrbf({data, size});
    if (!read) {
        if (read.error.empty()) std::abort();
        return 0;
    }
    auto written = tw::WriteNrbf(*read);
    if (!written) std::abort();
    auto again = tw::ReadNrbf(*written);
    if (!again || !(*again == *read)) std::abort();
    return 0;
}
