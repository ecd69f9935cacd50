#include "platform/art/art_cache.h"

#include <cstring>
#include <system_error>

#include "platform/core/log.h"
#include "platform/data/safe_file.h"

namespace tw {
namespace {
constexpr char kMagic[8] = {'T', 'W', 'A', 'R', 'T', '1', '\n', '\0'};
constexpr size_t kMaxFileBytes = size_t{512} << 20;
constexpr uint32_t kMaxNameBytes = 1024;
constexpr int kMaxSide = 8192;

// The program's build, from its own file: a rebuilt program has another size or time.
std::string BuildStamp() {
    std::error_code error;
    std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    auto size = std::filesystem::file_size(self, error);
    if (error) return {};
    auto time = std::filesystem::last_write_time(self, error);
    if (error) return {};
    char text[64];
    std::snprintf(text, sizeof text, "%llx-%llx", static_cast<unsigned long long>(size),
                  static_cast<unsigned long long>(time.time_since_epoch().count()));
    return text;
}

template <class T>
void Put(std::string& out, T value) {
    out.append(reinterpret_cast<const char*>(&value), sizeof value);
}

template <class T>
bool Get(const std::string& in, size_t& at, T& value) {
    if (in.size() - at < sizeof value) return false;
    std::memcpy(&value, in.data() + at, sizeof value);
    at += sizeof value;
    return true;
}
}  // namespace

ArtCache::ArtCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::string stamp = BuildStamp();
    if (!stamp.empty() && !folder_.empty()) file_ = folder_ / ("art-" + stamp + ".bin");
}

std::string ArtCache::KeyOf(const std::string& name) {
    return name + '#' + std::to_string(seen_[name]++);
}

void ArtCache::Load() {
    loaded_ = true;
    if (file_.empty()) return;
    FileReadResult read = ReadWholeFile(file_, kMaxFileBytes);
    if (read.status != FileReadResult::Status::Ok) return;
    bytes_ = std::move(read.bytes);
    size_t at = 0;
    char magic[sizeof kMagic];
    uint32_t count = 0;
    bool ok = Get(bytes_, at, magic) && std::memcmp(magic, kMagic, sizeof kMagic) == 0 &&
              Get(bytes_, at, count);
    for (uint32_t i = 0; ok && i < count; ++i) {
        uint32_t nameBytes = 0;
        Entry e;
        ok = Get(bytes_, at, nameBytes) && nameBytes <= kMaxNameBytes &&
             bytes_.size() - at >= nameBytes;
        if (!ok) break;
        std::string key = bytes_.substr(at, nameBytes);
        at += nameBytes;
        ok = Get(bytes_, at, e.width) && Get(bytes_, at, e.height) && e.width > 0 && e.height > 0 &&
             e.width <= kMaxSide && e.height <= kMaxSide;
        if (!ok) break;
        size_t pixelBytes =
            size_t{4} * static_cast<size_t>(e.width) * static_cast<size_t>(e.height);
        ok = bytes_.size() - at >= pixelBytes;
        if (!ok) break;
        e.offset = at;
        at += pixelBytes;
        entries_[key] = e;
    }
    if (!ok || at != bytes_.size()) {
        Log::Warning("the stored pictures are damaged; they are drawn again");
        entries_.clear();
        bytes_.clear();
    }
}

std::vector<uint32_t> ArtCache::Take(const std::string& name, int width, int height) {
    if (!loaded_) Load();
    std::string key = KeyOf(name);
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.width != width || it->second.height != height) return {};
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    std::memcpy(pixels.data(), bytes_.data() + it->second.offset, pixels.size() * 4);
    entries_.erase(it);
    if (entries_.empty()) {
        // Everything stored was taken: the file's bytes are not needed any more.
        bytes_.clear();
        bytes_.shrink_to_fit();
    }
    return pixels;
}

void ArtCache::Note(SpriteRef sprite, bool drawn) {
    anyDrawn_ = anyDrawn_ || drawn;
    made_.push_back(std::move(sprite));
}

void ArtCache::Save() {
    bytes_.clear();
    bytes_.shrink_to_fit();
    entries_.clear();
    if (anyDrawn_ && !file_.empty()) {
        std::string out(kMagic, sizeof kMagic);
        Put(out, static_cast<uint32_t>(made_.size()));
        std::unordered_map<std::string, int> seen;
        for (const SpriteRef& s : made_) {
            std::string key = s->name() + '#' + std::to_string(seen[s->name()]++);
            Put(out, static_cast<uint32_t>(key.size()));
            out += key;
            Put(out, static_cast<int32_t>(s->width()));
            Put(out, static_cast<int32_t>(s->height()));
            if (s->hasPixels()) {
                out.append(reinterpret_cast<const char*>(s->pixels().data()),
                           s->pixels().size() * 4);
            } else {
                out.append(size_t{4} * s->width() * s->height(), '\0');
            }
        }
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder_, error)) {
            std::string n = entry.path().filename().string();
            if (n.starts_with("art-") && n.ends_with(".bin") && entry.path() != file_)
                std::filesystem::remove(entry.path(), error);
        }
        WriteFileAtomically(file_, out);
    }
    made_.clear();
    anyDrawn_ = false;
}

}  // namespace tw
