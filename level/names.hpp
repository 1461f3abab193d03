#pragma once

#include <string_view>

/// The object names by which the rules and the controls recognise what they are given.
namespace level::names {

inline constexpr std::string_view basket = "sepet";
inline constexpr std::string_view menu_button = "ana_menu";
/// Begins the names of the ground and of both walls.
inline constexpr std::string_view ground_prefix = "zemin";
/// Begins an egg's name; its picture index, one digit, and its serial number follow.
inline constexpr std::string_view egg_prefix = "yumurta";

}  // namespace level::names
