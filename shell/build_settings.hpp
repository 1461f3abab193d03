#pragma once

#include <string_view>

/// What the publisher sets when the game is built; see the top CMakeLists.txt.
namespace shell::build_settings {

inline constexpr std::string_view menu_ad_unit = HENHOUSE_MENU_AD_UNIT;
inline constexpr std::string_view help_ad_unit = HENHOUSE_HELP_AD_UNIT;
inline constexpr std::string_view store_address = HENHOUSE_STORE_ADDRESS;
inline constexpr std::string_view package_id = HENHOUSE_PACKAGE_ID;

}  // namespace shell::build_settings
