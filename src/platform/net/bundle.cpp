#include "platform/net/bundle.h"

#include "platform/net/zip_api.h"

namespace tw {

struct Bundle::Archive {
    zip_t* zip = nullptr;
    ~Archive() {
        if (zip != nullptr) ZipApi::Get().discard(zip);
    }
};

namespace {

std::string ZipErrorText(int code) {
    const ZipApi& lib = ZipApi::Get();
    zip_error_t error;
    lib.error_init_with_code(&error, code);
    std::string text = lib.error_strerror(&error);
    lib.error_fini(&error);
    return text;
}

}  // namespace

Bundle::Bundle(std::string bytes)
    : bytes_(std::move(bytes)), archive_(std::make_unique<Archive>()) {}

Bundle::~Bundle() = default;

Result<BundleRef> Bundle::Open(std::string bytes) {
    // libzip takes zero bytes for an empty archive; an empty download is no bundle.
    if (bytes.empty()) return Result<BundleRef>::Fail("empty: not a zip archive");
    if (bytes.size() > kMaxArchiveBytes) {
        return Result<BundleRef>::Fail("archive of " + std::to_string(bytes.size()) +
                                       " bytes is larger than the limit of " +
                                       std::to_string(kMaxArchiveBytes));
    }
    const ZipApi& lib = ZipApi::Get();
    if (!lib.ok) return Result<BundleRef>::Fail(lib.error);
    std::shared_ptr<Bundle> bundle(new Bundle(std::move(bytes)));
    zip_error_t error;
    lib.error_init(&error);
    // The source reads the bundle's own buffer, which lives as long as the archive.
    zip_source_t* source =
        lib.source_buffer_create(bundle->bytes_.data(), bundle->bytes_.size(), 0, &error);
    if (source == nullptr) {
        std::string why = lib.error_strerror(&error);
        lib.error_fini(&error);
        return Result<BundleRef>::Fail(why);
    }
    bundle->archive_->zip = lib.open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (bundle->archive_->zip == nullptr) {
        std::string why = "not a zip archive (" + std::string(lib.error_strerror(&error)) + ")";
        lib.error_fini(&error);
        lib.source_free(source);
        return Result<BundleRef>::Fail(why);
    }
    lib.error_fini(&error);
    return Result<BundleRef>::Ok(std::move(bundle));
}

Bundle::Entry Bundle::ReadText(std::string_view name) const {
    const ZipApi& lib = ZipApi::Get();  // there, since the archive was opened
    Entry entry;
    zip_t* zip = archive_->zip;
    const std::string key(name);
    const zip_int64_t index = lib.name_locate(zip, key.c_str(), ZIP_FL_ENC_RAW);
    if (index < 0) return entry;  // Missing

    zip_stat_t st;
    lib.stat_init(&st);
    if (lib.stat_index(zip, static_cast<zip_uint64_t>(index), 0, &st) != 0) {
        entry.status = EntryStatus::Unreadable;
        entry.error = lib.strerror(zip);
        return entry;
    }
    if ((st.valid & ZIP_STAT_SIZE) != 0 && st.size > kMaxEntryBytes) {
        entry.status = EntryStatus::TooLarge;
        entry.error = "declares " + std::to_string(st.size) + " bytes, more than the limit of " +
                      std::to_string(kMaxEntryBytes);
        return entry;
    }
    zip_file_t* file = lib.fopen_index(zip, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr) {
        entry.status = EntryStatus::Unreadable;
        entry.error = lib.strerror(zip);
        return entry;
    }
    // One byte beyond the limit tells an entry that lies about its size.
    std::string text(kMaxEntryBytes + 1, '\0');
    size_t got = 0;
    while (got < text.size()) {
        const zip_int64_t n = lib.fread(file, text.data() + got, text.size() - got);
        if (n < 0) {
            entry.status = EntryStatus::Unreadable;
            entry.error = lib.file_strerror(file);
            lib.fclose(file);
            return entry;
        }
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    const int closed = lib.fclose(file);
    if (got > kMaxEntryBytes) {
        entry.status = EntryStatus::TooLarge;
        entry.error = "holds more than the limit of " + std::to_string(kMaxEntryBytes) + " bytes";
        return entry;
    }
    if (closed != 0) {
        entry.status = EntryStatus::Unreadable;
        entry.error = ZipErrorText(closed);
        return entry;
    }
    text.resize(got);
    entry.status = EntryStatus::Ok;
    entry.text = std::move(text);
    return entry;
}

}  // namespace tw
