// The outcome of something that can fail: a value, or the reason why there is none.
#pragma once

#include <QString>

#include <variant>

namespace tavelo {

struct Error {
    QString message;
    /// The device, or the user's share of it, has no room left: unlike any other failure to write, that is for the
    /// user to mend, by freeing space.
    bool isDeviceFull = false;
};

template <class T>
class [[nodiscard]] Result {
public:
    Result() requires std::is_same_v<T, std::monostate>
    = default;
    Result(T value) : _outcome(std::move(value)) {}
    Result(Error error) : _outcome(std::move(error)) {}

    explicit operator bool() const { return std::holds_alternative<T>(_outcome); }

    T& operator*() { return std::get<T>(_outcome); }
    const T& operator*() const { return std::get<T>(_outcome); }
    T* operator->() { return &**this; }
    const T* operator->() const { return &**this; }

    const Error& error() const { return std::get<Error>(_outcome); }

private:
    std::variant<T, Error> _outcome;
};

/// A result without a value. `return {};` is success.
using Status = Result<std::monostate>;

} // namespace tavelo
