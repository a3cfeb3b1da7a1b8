#pragma once

#include <optional>
#include <string>
#include <utility>

// Why a remote text could not be turned into its table: which text, where, and what was wrong.
struct TableReadError {
    std::string key;
    // Line of the text, counted from 1 among its non-empty lines; 0 when no line is to blame.
    int line = 0;
    std::string message;

    std::string Describe() const {
        return key + (line > 0 ? " line " + std::to_string(line) : std::string()) + ": " + message;
    }
};

// A converter's result: the value, or the reason there is none.
template <class T>
class Converted {
public:
    Converted(T value) : value_(std::move(value)) {}               // NOLINT(google-explicit-constructor)
    Converted(TableReadError error) : error_(std::move(error)) {}  // NOLINT(google-explicit-constructor)

    bool Ok() const { return value_.has_value(); }
    explicit operator bool() const { return Ok(); }
    T& Value() { return *value_; }
    const T& Value() const { return *value_; }
    T TakeValue() { return std::move(*value_); }
    const TableReadError& Error() const { return *error_; }

private:
    std::optional<T> value_;
    std::optional<TableReadError> error_;
};
