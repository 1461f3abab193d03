/*
 * Turns text into numbers and back with std::from_chars and std::to_chars, accepting only input
 * that is a number from end to end.
 */
#include "platform/numbers.hpp"

#include <array>
#include <charconv>
#include <cmath>

namespace platform {
namespace {

std::string_view trim(std::string_view text) {
    constexpr std::string_view white_space = " \t\r\n\v\f";
    const std::size_t first = text.find_first_not_of(white_space);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(white_space) - first + 1);
}

template <typename... Format>
std::string to_text(double number, Format... format) {
    std::array<char, 400> buffer{};  // Enough for any double without an exponent.
    return {buffer.data(), std::to_chars(buffer.begin(), buffer.end(), number, format...).ptr};
}

}  // namespace

std::optional<double> parse_number(std::string_view text) {
    text = trim(text);
    // Without the second test, "+-5" would lose its plus and pass as -5.
    if (text.starts_with('+') && !text.starts_with("+-")) {
        text.remove_prefix(1);  // from_chars knows only the minus sign.
    }
    double number = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // Text left over, as in "5px", is an error. from_chars also reads "inf" and "nan", which the
    // last test turns away.
    if (error != std::errc{} || end != last || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

std::string format_number(double number) {
    return to_text(number, std::chars_format::fixed);
}

std::string format_number(double number, int significant_digits) {
    // With two digits 2.50 gives "2.5", while 1234 gives "1.2e+03".
    return to_text(number, std::chars_format::general, significant_digits);
}

}  // namespace platform
