#pragma once

#include <zip.h>

#include "platform/core/shared_library.h"

namespace tw {

// libzip's functions, from the library loaded when a bundle is first opened (or ahead of
// that by the program's preloading).
struct ZipApi : LibraryTable<ZipApi> {
    decltype(&zip_discard) discard = nullptr;
    decltype(&zip_error_init) error_init = nullptr;
    decltype(&zip_error_init_with_code) error_init_with_code = nullptr;
    decltype(&zip_error_strerror) error_strerror = nullptr;
    decltype(&zip_error_fini) error_fini = nullptr;
    decltype(&zip_source_buffer_create) source_buffer_create = nullptr;
    decltype(&zip_source_free) source_free = nullptr;
    decltype(&zip_open_from_source) open_from_source = nullptr;
    decltype(&zip_name_locate) name_locate = nullptr;
    decltype(&zip_stat_init) stat_init = nullptr;
    decltype(&zip_stat_index) stat_index = nullptr;
    decltype(&zip_strerror) strerror = nullptr;
    decltype(&zip_fopen_index) fopen_index = nullptr;
    decltype(&zip_fread) fread = nullptr;
    decltype(&zip_file_strerror) file_strerror = nullptr;
    decltype(&zip_fclose) fclose = nullptr;

    static ZipApi Load();
};

}  // namespace tw
