#include "platform/core/shared_library.h"

#include <dlfcn.h>

namespace tw {

SharedLibrary::SharedLibrary(const char* soname) {
    // Every symbol bound now, and none offered to other libraries.
    handle_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (handle_ == nullptr) {
        const char* why = ::dlerror();
        error_ = why != nullptr ? why : std::string("cannot load ") + soname;
    }
}

void* SharedLibrary::Find(const char* name) {
    if (handle_ == nullptr) return nullptr;
    void* found = ::dlsym(handle_, name);
    if (found == nullptr && error_.empty()) error_ = std::string("no function ") + name;
    return found;
}

}  // namespace tw
