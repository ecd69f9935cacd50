#pragma once

#include <zip.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace tw::test {

struct ZipEntry {
    std::string name;
    std::string data;
};

// A zip archive in memory with the given entries, deflated, or stored with `store`.
inline std::string MakeZip(const std::vector<ZipEntry>& entries, bool store = false) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(buffer);
    zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const ZipEntry& e : entries) {
        zip_source_t* data = zip_source_buffer(archive, e.data.data(), e.data.size(), 0);
        const zip_int64_t index = zip_file_add(archive, e.name.c_str(), data, ZIP_FL_ENC_RAW);
        if (store)
            zip_set_file_compression(archive, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    }
    zip_close(archive);
    std::string bytes;
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    const zip_int64_t size = zip_source_tell(buffer);
    bytes.resize(size > 0 ? static_cast<size_t>(size) : 0);
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, bytes.data(), bytes.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return bytes;
}

// Writes a little-endian 32-bit value at `offset` of every local and central header
// field: `localOffset` in each local header, `centralOffset` in each central one.
inline void PatchHeaders(std::string& zip, size_t localOffset, size_t centralOffset,
                         uint32_t value) {
    auto put = [&](size_t at) {
        for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<char>((value >> (8 * i)) & 0xff);
    };
    for (size_t i = 0; i + 4 <= zip.size(); ++i) {
        if (zip.compare(i, 4, "PK\x03\x04") == 0) put(i + localOffset);
        if (zip.compare(i, 4, "PK\x01\x02") == 0) put(i + centralOffset);
    }
}

// Declares every entry's uncompressed size as `size` in both headers.
inline void DeclareSize(std::string& zip, uint32_t size) {
    PatchHeaders(zip, 22, 24, size);
}

}  // namespace tw::test
