/*
 * Fills the table of libzip functions by binding each pointer to its exported name at run time.
 */
#include "platform/net/zip_api.h"

namespace tw {

ZipApi ZipApi::Load() {
    ZipApi api;
    // The name carries the library's ABI number, while the pointer types come from the zip.h
    // compiled against, so the two must agree.
    SharedLibrary lib("libzip.so.4");
    lib.Bind(api.discard, "zip_discard");
    lib.Bind(api.error_init, "zip_error_init");
    lib.Bind(api.error_init_with_code, "zip_error_init_with_code");
    lib.Bind(api.error_strerror, "zip_error_strerror");
    lib.Bind(api.error_fini, "zip_error_fini");
    lib.Bind(api.source_buffer_create, "zip_source_buffer_create");
    lib.Bind(api.source_free, "zip_source_free");
    lib.Bind(api.open_from_source, "zip_open_from_source");
    lib.Bind(api.name_locate, "zip_name_locate");
    lib.Bind(api.stat_init, "zip_stat_init");
    lib.Bind(api.stat_index, "zip_stat_index");
    lib.Bind(api.strerror, "zip_strerror");
    lib.Bind(api.fopen_index, "zip_fopen_index");
    lib.Bind(api.fread, "zip_fread");
    lib.Bind(api.file_strerror, "zip_file_strerror");
    lib.Bind(api.fclose, "zip_fclose");
    // Comes after the last Bind; a further function needs its field in the header and its Bind
    // above this line.
    api.Loaded(lib, "libzip");
    return api;
}

}  // namespace tw
