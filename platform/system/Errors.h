#pragma once

#include <stdexcept>
#include <string>

namespace engine::system {

// Errors of the base-library facilities. Callers that must not fail use the Try forms.
class ArgumentError : public std::invalid_argument {
public:
    using std::invalid_argument::invalid_argument;
};

// A value outside the range an operation accepts (dates past 9999, spans past their limits).
class ArgumentOutOfRangeError : public ArgumentError {
public:
    using ArgumentError::ArgumentError;
};

// A malformed format string or a text that does not parse.
class FormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A number that does not fit the target type.
class OverflowError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::system
