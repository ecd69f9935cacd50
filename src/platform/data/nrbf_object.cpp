/*
 * Looks members up by name with a linear scan and hands out copies of their values. The typed
 * getters share one template, so a missing name and a member of another type both give nothing.
 */
#include "platform/data/nrbf_object.h"

namespace tw {
namespace {

template <class T>
std::optional<T> Get(const NrbfObject& object, std::string_view name) {
    const NrbfMember* m = object.Find(name);
    if (m == nullptr) return std::nullopt;
    // No conversion between types: an int32_t member asked for as uint32_t gives nothing, even
    // when the number would fit.
    if (const T* v = std::get_if<T>(&m->value)) return *v;
    return std::nullopt;
}

}  // namespace

const NrbfMember* NrbfObject::Find(std::string_view name) const {
    for (const NrbfMember& m : members) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

std::optional<int32_t> NrbfObject::GetInt32(std::string_view name) const {
    return Get<int32_t>(*this, name);
}
std::optional<uint32_t> NrbfObject::GetUInt32(std::string_view name) const {
    return Get<uint32_t>(*this, name);
}
std::optional<bool> NrbfObject::GetBoolean(std::string_view name) const {
    return Get<bool>(*this, name);
}
std::optional<NrbfDateTime> NrbfObject::GetDateTime(std::string_view name) const {
    return Get<NrbfDateTime>(*this, name);
}
std::optional<std::optional<std::string>> NrbfObject::GetString(std::string_view name) const {
    // T is itself an optional here, so a null record gives an outer optional that holds an empty
    // inner one.
    return Get<std::optional<std::string>>(*this, name);
}

}  // namespace tw
