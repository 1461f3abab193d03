#include "platform/documents.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::error_code last_error() {
    return {errno, std::generic_category()};
}

/// Opening a pipe would block the game, and a device might never end.
std::error_code require_regular_file(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (error || fs::is_regular_file(status)) {
        return error;
    }
    return std::make_error_code(fs::is_directory(status) ? std::errc::is_a_directory
                                                         : std::errc::invalid_argument);
}

/// Some editors put one at the start of a file, where it is no part of the first line.
void skip_byte_order_mark(std::istream& file) {
    constexpr std::string_view mark = "\xEF\xBB\xBF";
    std::string start(mark.size(), '\0');
    if (file && (!file.read(start.data(), std::ssize(start)) || start != mark)) {
        file.clear();
        file.seekg(0);
    }
}

std::error_code write_and_sync(int file, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = ::write(file, content.data(), content.size());
        if (written < 0) {
            return last_error();
        }
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(file) == 0 ? std::error_code{} : last_error();
}

}  // namespace

std::error_code Documents::read_lines(
    std::string_view name, const std::function<void(const std::string&)>& on_line) const {
    const fs::path path = directory_ / name;
    if (const std::error_code error = require_regular_file(path)) {
        return error;
    }
    std::ifstream file(path, std::ios::binary);
    skip_byte_order_mark(file);
    for (std::string line; std::getline(file, line);) {
        on_line(line);
    }
    return file.eof() ? std::error_code{} : last_error();
}

std::error_code Documents::write(std::string_view name, std::string_view content) const {
    std::error_code error;
    fs::create_directories(directory_, error);
    if (error) {
        return error;
    }

    const fs::path path = directory_ / name;
    std::string temporary = path.string() + ".XXXXXX";
    const int file = ::mkstemp(temporary.data());
    if (file < 0) {
        return last_error();
    }
    error = write_and_sync(file, content);
    if (::close(file) != 0 && !error) {
        error = last_error();
    }
    if (!error) {
        fs::rename(temporary, path, error);
    }
    if (error) {
        ::unlink(temporary.c_str());
    }
    return error;
}

}  // namespace platform
