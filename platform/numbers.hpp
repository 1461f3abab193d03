#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers as text. The locale plays no part in any of this.
namespace platform {

/// The finite decimal number that the text spells, with any white space around it, if it does.
std::optional<double> parse_number(std::string_view text);

/// The shortest plain decimal that reads back as the same number: "7", "2.5".
std::string format_number(double number);

/// The number rounded to at most so many significant digits, with no trailing zeros.
std::string format_number(double number, int significant_digits);

}  // namespace platform
