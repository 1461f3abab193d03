#pragma once

#include <string_view>

namespace platform {

/// Where a game's diagnostics go.
class Console {
public:
    virtual ~Console() = default;

    /// Prints one line of UTF-8 text; the line feed is added.
    virtual void print(std::string_view line) = 0;
};

}  // namespace platform
