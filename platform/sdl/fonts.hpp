#pragma once

#include <SDL_ttf.h>

#include "platform/frame.hpp"
#include "platform/sdl/owned.hpp"

namespace platform::sdl {

/// The system font, regular and bold: Roboto if it is installed, else the default sans-serif.
class Fonts {
public:
    /// Throws FatalError if the system has no font.
    Fonts();

    /// The caption at `scale` pixels to the screen unit; null if there is nothing to see.
    Surface render(const Caption& caption, double scale) const;

private:
    using Font = Owned<TTF_Font, TTF_CloseFont>;

    Shutdown<TTF_Quit> shutdown_;
    Font regular_;
    Font bold_;
};

}  // namespace platform::sdl
