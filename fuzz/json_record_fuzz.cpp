// Any text must read as a record (or an array of them) without a crash, and what is
// written back must read back to the very same record. The date-time parser takes the
// same texts, as it takes the server's.
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/data/date_time.h"
#include "platform/data/json_record.h"

namespace {

struct Record {
    int32_t i = 0;
    uint32_t u = 0;
    float f = 0;
    bool b = false;
    std::string s;
    static constexpr auto JsonFields() {
        return std::tuple{tw::JsonField{"i", &Record::i}, tw::JsonField{"u", &Record::u},
                          tw::JsonField{"f", &Record::f}, tw::JsonField{"b", &Record::b},
                          tw::JsonField{"s", &Record::s}};
    }
    bool operator==(const Record&) const = default;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);

    const Record record = tw::ReadJsonRecord<Record>(text);
    if (!(tw::ReadJsonRecord<Record>(tw::WriteJsonRecord(record)) == record)) std::abort();

    const auto list = tw::ReadJsonArray<Record>(text);
    if (!(tw::ReadJsonArray<Record>(tw::WriteJsonArray(list)) == list)) std::abort();

    if (auto t = tw::ParseServerDateTime(text)) {
        if (t->ticks() < 0 || t->ticks() > tw::UtcDateTime::kMaxTicks) std::abort();
        if (tw::ParseServerDateTime(t->ToIsoString()) != t) std::abort();
    }
    return 0;
}
