#pragma once

#include <string>

namespace platform {

/// The operating system's services.
class System {
public:
    virtual ~System() = default;

    /// Such as "Linux" or "Android".
    virtual std::string platform_name() const = 0;
    /// Hands the address to the browser, and does not wait for it.
    virtual void open_url(const std::string& url) = 0;
    /// Ends the app after the current frame.
    virtual void request_exit() = 0;
};

}  // namespace platform
