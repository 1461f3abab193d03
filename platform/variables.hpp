#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

/// Values that screens leave for each other, for the whole run.
class Variables {
public:
    using Value = std::variant<double, std::string>;

    void set(std::string_view key, Value value);

    /// The value as a number: none if it is missing, or a text that spells no number.
    std::optional<double> number(std::string_view key) const;

private:
    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace platform
