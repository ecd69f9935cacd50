// Linked into every target: the log lines of millions of bad inputs are not printed.
#include "platform/core/log.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    tw::Log::SetEchoToStderr(false);
    return 0;
}
