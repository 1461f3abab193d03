#pragma once

#include <string>

#include "platform/display.hpp"
#include "platform/numbers.hpp"

namespace level {

/// A text that is a whole number. The text is the only copy of the value, so what the player sees
/// is never out of date.
class Counter : public platform::Text {
public:
    Counter() = default;
    explicit Counter(platform::Text text) : Text(std::move(text)) {}

    int value() const { return static_cast<int>(platform::parse_number(text()).value_or(0)); }
    void add(int amount) const { set_text(std::to_string(value() + amount)); }
};

}  // namespace level
