#pragma once

#include <string_view>

#include "platform/runtime.hpp"

namespace shell {

/// The settings: three values that live in the variable store under these keys, and between runs
/// in the file "secenekler.txt", one to a line.
namespace secenekler {

inline constexpr std::string_view ses_durumu = "ses_durumu";      ///< Sound effects: on or off.
inline constexpr std::string_view muzik_durumu = "muzik_durumu";  ///< Music: on or off.
/// The highest unlocked level.
inline constexpr std::string_view son_level_numarasi = "son_level_numarasi";

inline constexpr double on = 1;
inline constexpr double off = 2;

}  // namespace secenekler

/// Read the settings: the file's lines replace what the store holds, and a missing line is 1.
void secenekleri_oku(platform::Runtime& runtime);

/// Who has the settings written. The level screen also reports the level that it saves.
enum class SavedFrom { menu, level };

/// Write the settings, but never a lower level than the file holds. A failure is printed on the
/// console and leaves the file as it was.
void secenekleri_yaz(platform::Runtime& runtime, SavedFrom origin);

/// Prints the console line for a highest level that is being saved.
void report_saved_level(platform::Console& console, double level);

/// The highest unlocked level, in whatever range it is stored; 1 if it is no number.
double highest_unlocked_level(const platform::Variables& variables);

/// Stores "1" for a highest unlocked level that is no number. The file is not written.
void mend_highest_unlocked_level(platform::Variables& variables);

}  // namespace shell
