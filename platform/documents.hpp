#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace platform {

/// The text files that a game keeps between runs.
class Documents {
public:
    /// The directory is made when the first file is written.
    explicit Documents(std::filesystem::path directory) : directory_(std::move(directory)) {}

    /// Hands over each line, without its line feed. One at the very end starts no further line.
    [[nodiscard]] std::error_code read_lines(
        std::string_view name, const std::function<void(const std::string&)>& on_line) const;

    /// Makes a file's new content from the lines that it has now, which are none if it is missing.
    using Revision = std::function<std::string(const std::vector<std::string>&)>;

    /// Replaces the whole file in one step: after an error, or a crash, the old one is intact.
    /// Running games take turns at this. A symbolic link is followed, and a file that the user may
    /// not both read and write is an error.
    [[nodiscard]] std::error_code rewrite(std::string_view name, const Revision& revise) const;

private:
    std::filesystem::path directory_;
};

}  // namespace platform
