#pragma once

#include <string>

namespace platform {

// How an online-services operation failed. The cloud save tells three kinds apart; everything
// else (no connection, not signed in, a scripted failure) is Other.
enum class ServiceErrorKind { None, Validation, RateLimit, Other };

struct ServiceError {
    ServiceErrorKind kind = ServiceErrorKind::None;
    std::string message;

    bool IsError() const { return kind != ServiceErrorKind::None; }
    static ServiceError Validation(std::string text) {
        return {ServiceErrorKind::Validation, std::move(text)};
    }
    static ServiceError RateLimit(std::string text) { return {ServiceErrorKind::RateLimit, std::move(text)}; }
    static ServiceError Other(std::string text) { return {ServiceErrorKind::Other, std::move(text)}; }
};

// "Validation", "RateLimit", ...
const char* ServiceErrorKindName(ServiceErrorKind kind);

}  // namespace platform
