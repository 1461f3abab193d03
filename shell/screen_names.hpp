#pragma once

#include <chrono>
#include <string>
#include <string_view>

/// Screens know each other by these names only.
namespace shell::screens {

inline constexpr std::string_view giris = "giris";  ///< The splash.
inline constexpr std::string_view menu = "menu";
inline constexpr std::string_view yardim = "yardim";  ///< Help.
inline constexpr std::string_view levelselect = "levelselect";

/// "L1" for level 1.
inline std::string level(int number) {
    return "L" + std::to_string(number);
}

/// How long it takes to get from one screen to another, once the splash is over.
inline constexpr std::chrono::milliseconds fade_time{333};

}  // namespace shell::screens
