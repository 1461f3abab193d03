/*
 * Writes one-line complaints to standard error, and mutes that stream for a scope by pointing its
 * descriptor at /dev/null and then back at a saved duplicate.
 */
#include "platform/sdl/standard_error.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/sdl/system.hpp"

namespace platform::sdl {

void complain(std::string_view message) {
    write_line(STDERR_FILENO, program_invocation_short_name + (": " + std::string(message)));
}

MutedStandardError::MutedStandardError() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
    // With no duplicate to restore from, standard error is left as it is.
    if (saved_ < 0) {
        return;
    }
    const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (nowhere >= 0) {
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
}

MutedStandardError::~MutedStandardError() {
    if (saved_ >= 0) {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }
}

}  // namespace platform::sdl
