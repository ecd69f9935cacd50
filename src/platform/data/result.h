#pragma once

#include <optional>
#include <string>
#include <utility>

namespace tw {

// A value or the reason there is none. The caller must look before using the value.
template <class T>
struct Result {
    std::optional<T> value;
    std::string error;  // set exactly when there is no value

    static Result Ok(T v) { return Result{std::move(v), {}}; }
    static Result Fail(std::string why) { return Result{std::nullopt, std::move(why)}; }

    bool ok() const { return value.has_value(); }
    explicit operator bool() const { return ok(); }
    const T& operator*() const { return *value; }
    T& operator*() { return *value; }
    const T* operator->() const { return &*value; }
    T* operator->() { return &*value; }
};

}  // namespace tw
