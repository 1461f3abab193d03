/*
 * Joins the game to the desktop through SDL: poll turns window events into exit requests, repaints
 * or game input, and present shows a frame. The two share `shown`, the frame that the window
 * displays now. When the window has lost its picture, poll empties it, and present then paints
 * even an unchanged frame.
 */
#include "platform/sdl/front_end.hpp"

#include "platform/sdl/mixer.hpp"
#include "platform/sdl/painter.hpp"
#include "platform/sdl/pointer.hpp"
#include "platform/sdl/system.hpp"
#include "platform/sdl/window.hpp"

namespace platform::sdl {
namespace {

bool spoils_the_picture(const SDL_Event& event) {
    return event.type == SDL_WINDOWEVENT && (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                                             event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED);
}

}  // namespace

struct FrontEnd::Backend {
    // Members are built in the order of their declaration and destroyed in reverse: the paths come
    // before the painter and the mixer that use them, and the painter goes before the window whose
    // renderer it draws with.
    Backend(const DisplayConfig& config, const FrontEndOptions& options)
        : assets(find_assets()),
          documents(find_documents(options.documents_folder)),
          window(options.title, config.size, options.window_size),
          painter(window.renderer(), config, assets),
          mixer(assets),
          pointer(config) {}

    DesktopSystem system;  // First, so that a signal during start-up is an orderly exit too.
    StandardConsole console;
    std::filesystem::path assets;
    std::filesystem::path documents;
    Window window;
    Painter painter;
    Mixer mixer;
    Pointer pointer;
    std::optional<Frame> shown;
};

FrontEnd::FrontEnd(const DisplayConfig& config, const FrontEndOptions& options)
    : backend_(std::make_unique<Backend>(config, options)) {}

// Defined here because the unique_ptr can destroy a Backend only where the type is complete.
FrontEnd::~FrontEnd() = default;

Devices FrontEnd::devices(Random& random) {
    return {backend_->mixer, backend_->console, backend_->system,
            random,          backend_->assets,  backend_->documents};
}

void FrontEnd::poll(Runtime& runtime) {
    for (SDL_Event event{}; SDL_PollEvent(&event) != 0;) {
        if (event.type == SDL_QUIT) {
            backend_->system.request_exit();
        } else if (spoils_the_picture(event)) {
            backend_->shown.reset();
        } else if (const auto input = backend_->pointer.translate(event, backend_->window.size())) {
            runtime.post(*input);
        }
    }
}

bool FrontEnd::exit_requested() const {
    return backend_->system.exit_requested();
}

void FrontEnd::present(const Frame& frame) {
    if (backend_->shown != frame) {
        backend_->painter.paint(frame);
        SDL_RenderPresent(backend_->window.renderer());
        // Noted only after painting, which may throw, so that `shown` does not name a frame that
        // failed to reach the window.
        backend_->shown = frame;
    }
}

}  // namespace platform::sdl
