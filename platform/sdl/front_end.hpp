#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/display_config.hpp"
#include "platform/runtime.hpp"

namespace platform::sdl {

struct FrontEndOptions {
    std::string title;
    std::string documents_folder;       ///< Its name within the user's data directory.
    std::optional<Size> window_size{};  ///< By default, what fits the desktop.
};

/// The window, the sound device and the rest of the desktop, behind a header that is free of SDL.
/// There can be one at a time.
class FrontEnd {
public:
    /// Throws FatalError if there is no display, no font or no assets.
    FrontEnd(const DisplayConfig& config, const FrontEndOptions& options);
    ~FrontEnd();

    /// The real devices, with a source of chance of the caller's choice.
    Devices devices(Random& random);

    /// Posts what the player has done since the last call.
    void poll(Runtime& runtime);

    /// Whether the window was closed, a signal came or the game asked to exit.
    bool exit_requested() const;

    /// Shows a frame, unless the window shows just that already. Throws FatalError if a picture
    /// cannot be loaded.
    void present(const Frame& frame);

private:
    struct Backend;
    std::unique_ptr<Backend> backend_;
};

}  // namespace platform::sdl
