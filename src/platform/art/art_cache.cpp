#include "platform/art/art_cache.h"

#include <malloc.h>

#include <chrono>
#include <cstring>
#include <system_error>

#include "platform/core/log.h"
#include "platform/core/scene.h"
#include "platform/data/mapped_file.h"
#include "platform/data/safe_file.h"

namespace tw {
namespace {
constexpr char kMagic[8] = {'T', 'W', 'A', 'R', 'T', '2', '\n', '\0'};
// Each picture's pixels start on a page of their own, so its pages can be given back
// without touching its neighbours'.
constexpr size_t kPixelAlign = 4096;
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
bool Get(const MappedFile& in, size_t& at, T& value) {
    if (in.size() - at < sizeof value) return false;
    std::memcpy(&value, in.data() + at, sizeof value);
    at += sizeof value;
    return true;
}

size_t AlignUp(size_t at) {
    return (at + kPixelAlign - 1) / kPixelAlign * kPixelAlign;
}

struct Listed {
    std::string key;
    int width = 0;
    int height = 0;
    size_t offset = 0;  // of the pixels in the file
};

// The names and sizes first, then the pixels, each picture's on pages of its own in the
// same order: reading the names touches none of the pixels. False when the file is not
// exactly such a list.
bool Parse(const MappedFile& in, std::vector<Listed>& listed) {
    size_t at = 0;
    char magic[sizeof kMagic];
    uint32_t count = 0;
    if (!Get(in, at, magic) || std::memcmp(magic, kMagic, sizeof kMagic) != 0 ||
        !Get(in, at, count))
        return false;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t nameBytes = 0;
        Listed e;
        if (!Get(in, at, nameBytes) || nameBytes > kMaxNameBytes || in.size() - at < nameBytes)
            return false;
        e.key.assign(reinterpret_cast<const char*>(in.data()) + at, nameBytes);
        at += nameBytes;
        if (!Get(in, at, e.width) || !Get(in, at, e.height) || e.width <= 0 || e.height <= 0 ||
            e.width > kMaxSide || e.height > kMaxSide)
            return false;
        listed.push_back(std::move(e));
    }
    for (Listed& e : listed) {
        at = AlignUp(at);
        size_t pixelBytes =
            size_t{4} * static_cast<size_t>(e.width) * static_cast<size_t>(e.height);
        if (at > in.size() || in.size() - at < pixelBytes) return false;
        e.offset = at;
        at += pixelBytes;
    }
    return at == in.size();
}

// The file's bytes for these pictures, keyed by name and order.
std::string Serialize(const std::vector<std::shared_ptr<Sprite>>& made) {
    size_t total = sizeof kMagic + sizeof(uint32_t);
    for (const auto& s : made) total += s->name().size() + 16 + 3 * sizeof(uint32_t);
    for (const auto& s : made) total = AlignUp(total) + size_t{4} * s->width() * s->height();
    std::string out;
    out.reserve(total);  // one block, given back whole when freed
    out.append(kMagic, sizeof kMagic);
    Put(out, static_cast<uint32_t>(made.size()));
    std::unordered_map<std::string, int> seen;
    for (const auto& s : made) {
        std::string key = s->name() + '#' + std::to_string(seen[s->name()]++);
        Put(out, static_cast<uint32_t>(key.size()));
        out += key;
        Put(out, static_cast<int32_t>(s->width()));
        Put(out, static_cast<int32_t>(s->height()));
    }
    for (const auto& s : made) {
        out.resize(AlignUp(out.size()), '\0');
        if (s->hasPixels()) {
            out.append(reinterpret_cast<const char*>(s->pixels().data()), s->pixels().size_bytes());
        } else {
            out.append(size_t{4} * s->width() * s->height(), '\0');
        }
    }
    return out;
}

// Writes the file and removes the files of other builds; false when it was not written.
bool Write(const std::filesystem::path& folder, const std::filesystem::path& file,
           const std::string& bytes) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::string n = entry.path().filename().string();
        if (n.starts_with("art-") && n.ends_with(".bin") && entry.path() != file)
            std::filesystem::remove(entry.path(), error);
    }
    return WriteFileAtomically(file, bytes);
}
}  // namespace

ArtCache::ArtCache(std::filesystem::path folder) : folder_(std::move(folder)) {
    std::string stamp = BuildStamp();
    if (!stamp.empty() && !folder_.empty()) file_ = folder_ / ("art-" + stamp + ".bin");
}

std::string ArtCache::KeyOf(const std::string& name) {
    return name + '#' + std::to_string(seen_[name]++);
}

ArtCache::~ArtCache() {
    if (writing_.valid()) writing_.wait();
    if (scene_ != nullptr) scene_->RemoveStep(this);
}

void ArtCache::Load() {
    loaded_ = true;
    if (file_.empty()) return;
    std::string problem;
    stored_ = MappedFile::Open(file_, kMaxFileBytes, problem);
    if (stored_ == nullptr) {
        if (!problem.empty()) Log::Warning("the stored pictures cannot be read (" + problem + ")");
        return;
    }
    std::vector<Listed> listed;
    if (!Parse(*stored_, listed)) {
        Log::Warning("the stored pictures are damaged; they are drawn again");
        stored_.reset();
        return;
    }
    for (Listed& e : listed) entries_[std::move(e.key)] = Entry{e.width, e.height, e.offset};
}

std::shared_ptr<Sprite> ArtCache::Take(const std::string& name, int width, int height) {
    if (!loaded_) Load();
    std::string key = KeyOf(name);
    auto it = entries_.find(key);
    if (it == entries_.end() || it->second.width != width || it->second.height != height)
        return nullptr;
    const auto* pixels = reinterpret_cast<const uint32_t*>(stored_->data() + it->second.offset);
    auto sprite = std::make_shared<Sprite>(name, width, height, stored_, pixels);
    entries_.erase(it);
    // Once everything stored is taken, the pictures alone keep the file.
    if (entries_.empty()) stored_.reset();
    return sprite;
}

void ArtCache::Note(std::shared_ptr<Sprite> sprite, bool drawn) {
    anyDrawn_ = anyDrawn_ || drawn;
    made_.push_back(std::move(sprite));
}

void ArtCache::SaveInBackground(Scene& scene) {
    stored_.reset();
    entries_.clear();
    if (!anyDrawn_ || file_.empty() || writing_.valid()) return;
    anyDrawn_ = false;
    // The pictures' pixels are only read meanwhile, here and by the renderer.
    writing_ = std::async(std::launch::async,
                          [this, made = made_] { return Write(folder_, file_, Serialize(made)); });
    scene_ = &scene;
    scene.AddStep(FramePhase::Input, this);
}

void ArtCache::Step() {
    if (!writing_.valid() ||
        writing_.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    bool written = writing_.get();
    scene_->RemoveStep(this);
    scene_ = nullptr;
    if (written) MoveOntoFile();
    made_.clear();
}

void ArtCache::MoveOntoFile() {
    std::string problem;
    std::shared_ptr<const MappedFile> file = MappedFile::Open(file_, kMaxFileBytes, problem);
    std::vector<Listed> listed;
    if (file == nullptr || !Parse(*file, listed) || listed.size() != made_.size()) return;
    for (size_t i = 0; i < made_.size(); ++i) {
        Sprite& s = *made_[i];
        const auto* pixels = reinterpret_cast<const uint32_t*>(file->data() + listed[i].offset);
        // Only what the file holds exactly as drawn (another copy of the game of the same
        // build may have written it meanwhile, with the same pictures).
        if (!s.ownsPixels() || listed[i].width != s.width() || listed[i].height != s.height() ||
            std::memcmp(pixels, s.pixels().data(), s.pixels().size_bytes()) != 0)
            continue;
        s.MoveTo(file, pixels);
        s.ReleaseMemory();  // read again from the file when a texture is made of it
    }
#ifdef __GLIBC__
    // The drawn pixels were made on the drawing threads, whose free memory glibc keeps
    // for them unless asked.
    malloc_trim(0);
#endif
}

void ArtCache::Save() {
    stored_.reset();
    entries_.clear();
    if (writing_.valid()) {
        writing_.wait();
    } else if (anyDrawn_ && !file_.empty()) {
        Write(folder_, file_, Serialize(made_));
    }
    made_.clear();
    anyDrawn_ = false;
}

}  // namespace tw
