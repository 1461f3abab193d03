#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

/// The text files that a game keeps between runs.
class Documents {
public:
    /// The directory is made when the first file is written.
    explicit Documents(std::filesystem::path directory) : directory_(std::move(directory)) {}

    /// Hands over each line, without its line feed. One at the very end starts no further line.
    [[nodiscard]] std::error_code read_lines(
        std::string_view name, const std::function<void(const std::string&)>& on_line) const;

    /// Replaces the whole file in one step: after an error, or a crash, the old one is intact.
    [[nodiscard]] std::error_code write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path directory_;
};

}  // namespace platform
