/*
 * Finds a regular and a bold system font through Fontconfig and renders captions with them through
 * SDL_ttf. Fontconfig is needed only while the constructor looks for the files. The opened fonts
 * then serve each call of render, which sets size and hinting before it draws the text.
 */
#include "platform/sdl/fonts.hpp"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

#include "platform/fatal_error.hpp"
#include "platform/sdl/color.hpp"
#include "platform/sdl/standard_error.hpp"

namespace platform::sdl {
namespace {

using Pattern = Owned<FcPattern, FcPatternDestroy>;

/// Opens the best match for a Fontconfig name, or gives null.
TTF_Font* open_font(const char* name) {
    const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(name)));
    FcConfigSubstitute(nullptr, wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result{};
    const Pattern match(FcFontMatch(nullptr, wanted.get(), &result));

    // The string belongs to `match`, so the font must be opened before `match` goes out of scope.
    FcChar8* file = nullptr;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return nullptr;
    }
    int face = 0;
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &face);
    constexpr int any_size = 16;  // Each caption sets its own.
    return TTF_OpenFontIndex(reinterpret_cast<const char*>(file), any_size, face);
}

}  // namespace

Fonts::Fonts() {
    const MutedStandardError muted;
    // Declared after `muted`, so it is destroyed first and Fontconfig shuts down before the muting
    // ends.
    const Shutdown<FcFini> fontconfig_shutdown;
    if (TTF_Init() == 0 && FcInit() == FcTrue) {
        regular_.reset(open_font("Roboto,sans-serif:regular:scalable=true"));
        bold_.reset(open_font("Roboto,sans-serif:bold:scalable=true"));
    }
    if (!regular_ || !bold_) {
        throw FatalError("no usable font found; install one, such as fonts-roboto-unhinted");
    }
}

Surface Fonts::render(const Caption& caption, double scale) const {
    TTF_Font* font = (caption.style.weight == FontWeight::bold ? bold_ : regular_).get();
    // A font holds one size at a time, so it is set for each caption: 12 units at a scale of 1.5
    // give 18. A tiny window cannot bring it below 1.
    TTF_SetFontSize(font, std::max(1, static_cast<int>(std::lround(caption.style.size * scale))));
    // Full hinting would bend the letters differently at every window size.
    TTF_SetFontHinting(font, TTF_HINTING_LIGHT);
    return Surface(TTF_RenderUTF8_Blended(font, caption.text.c_str(), to_sdl(caption.style.color)));
}

}  // namespace platform::sdl
