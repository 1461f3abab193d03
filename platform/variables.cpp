/*
 * Keeps values under text keys and reads them back as numbers, whether they were set as a number
 * or as text.
 */
#include "platform/variables.hpp"

#include "platform/numbers.hpp"

namespace platform {

void Variables::set(std::string_view key, Value value) {
    values_.insert_or_assign(std::string(key), std::move(value));
}

std::optional<double> Variables::number(std::string_view key) const {
    // The map's `std::less<>` lets the view be looked up without building a string.
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return std::nullopt;
    }
    if (const auto* text = std::get_if<std::string>(&found->second)) {
        return parse_number(*text);
    }
    return std::get<double>(found->second);
}

}  // namespace platform
