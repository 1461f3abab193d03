#include "platform/documents.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <tuple>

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

/// Where a chain of symbolic links ends. Unlike fs::canonical, it needs no file to be there yet.
fs::path follow_links(fs::path path) {
    constexpr int most_links = 40;  // As many as the kernel follows.
    for (int links = 0; links < most_links; ++links) {
        std::error_code no_link;
        const fs::path target = fs::read_symlink(path, no_link);
        if (no_link) {
            break;
        }
        path = path.parent_path() / target;
    }
    return path;
}

/// Whoever could use the old file, such as a program that syncs it, is to have the new one too.
/// Not every user and file system can do this, and the content matters more.
void copy_owner_and_mode(const fs::path& from, int file) {
    struct stat old {};
    if (::stat(from.c_str(), &old) == 0) {
        std::ignore = ::fchown(file, old.st_uid, old.st_gid);
        ::fchmod(file, old.st_mode & ACCESSPERMS);
    }
}

std::error_code replace_file(const fs::path& path, std::string_view content) {
    // A rename asks only for the directory's permission, not for the file's.
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0 && errno != ENOENT) {
        return last_error();
    }
    std::string temporary = path.string() + ".XXXXXX";
    const int file = ::mkstemp(temporary.data());
    if (file < 0) {
        return last_error();
    }
    copy_owner_and_mode(path, file);
    std::error_code error = write_and_sync(file, content);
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

/// Makes others who lock the directory wait while it lives, if the file system has locks.
class DirectoryLock {
public:
    explicit DirectoryLock(const fs::path& path)
        : directory_(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        if (directory_ >= 0) {
            ::flock(directory_, LOCK_EX);
        }
    }
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;
    ~DirectoryLock() {
        if (directory_ >= 0) {
            ::close(directory_);
        }
    }

private:
    int directory_;
};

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

std::error_code Documents::rewrite(std::string_view name, const Revision& revise) const {
    std::error_code error;
    fs::create_directories(directory_, error);
    if (error) {
        return error;
    }

    const DirectoryLock lock(directory_);
    std::vector<std::string> lines;
    error = read_lines(name, [&lines](const std::string& line) { lines.push_back(line); });
    if (error && error != std::errc::no_such_file_or_directory) {
        return error;
    }
    return replace_file(follow_links(directory_ / name), revise(lines));
}

}  // namespace platform
