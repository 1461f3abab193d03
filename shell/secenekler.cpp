/*
 * Carries the settings between the variable store and a text file. Reading puts each line under
 * the key at the same place in `keys_by_line`, as text; writing turns the values into numbers and
 * back into lines. The order of lines is therefore fixed in three places that must agree:
 * `keys_by_line`, `level_line` and the text built in `secenekleri_yaz`.
 */
#include "shell/secenekler.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "platform/numbers.hpp"

namespace shell {
namespace {

constexpr std::string_view file_name = "secenekler.txt";
constexpr std::array keys_by_line{secenekler::ses_durumu, secenekler::muzik_durumu,
                                  secenekler::son_level_numarasi};
// Counts from 0: the place of the level's key in `keys_by_line`, and so the third line of the
// file.
constexpr std::size_t level_line = 2;
constexpr double default_value = 1;

void report_failure(platform::Console& console, std::error_code error) {
    if (error) {
        console.print("File error: " + error.message());
    }
}

}  // namespace

void secenekleri_oku(platform::Runtime& runtime) {
    // The defaults go in first, so a missing or short file leaves 1 for each value that it lacks.
    for (const std::string_view key : keys_by_line) {
        runtime.variables.set(key, default_value);
    }
    std::size_t index = 0;
    const auto take_line = [&](const std::string& line) {
        // Lines beyond the known keys are printed but not stored.
        if (index < keys_by_line.size()) {
            runtime.variables.set(keys_by_line[index], line);
        }
        // Counts up for the next line and prints the count from 1: a first line "2" comes out as
        // "2   1".
        runtime.console.print(line + "   " + std::to_string(++index));
    };
    report_failure(runtime.console, runtime.documents.read_lines(file_name, take_line));
}

void secenekleri_yaz(platform::Runtime& runtime, SavedFrom origin) {
    // A value that is no number is written as 1, so a write also repairs the file's sound and
    // music lines.
    const auto line_of = [&](std::string_view key) {
        return platform::format_number(runtime.variables.number(key).value_or(default_value)) +
               "\n";
    };
    double level = highest_unlocked_level(runtime.variables);
    const auto revise = [&](const std::vector<std::string>& lines) {
        // A game in another window may have got further since the file was read.
        if (lines.size() > level_line) {
            // With 5 in the store and 8 in the file, 8 is written. A line that is no number leaves
            // the 5.
            level = std::max(level, platform::parse_number(lines[level_line]).value_or(level));
        }
        return line_of(secenekler::ses_durumu) + line_of(secenekler::muzik_durumu) +
               platform::format_number(level);
    };
    const std::error_code error = runtime.documents.rewrite(file_name, revise);
    // Comes after the rewrite, because `revise` may have raised `level` to the file's value. The
    // store itself keeps its own.
    if (origin == SavedFrom::level) {
        report_saved_level(runtime.console, level);
    }
    report_failure(runtime.console, error);
}

void report_saved_level(platform::Console& console, double level) {
    console.print("kayıt edilen son level numarası" + platform::format_number(level));
}

double highest_unlocked_level(const platform::Variables& variables) {
    return variables.number(secenekler::son_level_numarasi).value_or(default_value);
}

void mend_highest_unlocked_level(platform::Variables& variables) {
    // Tests for a number and not for a range, so a stored 0 stays as it is.
    if (!variables.number(secenekler::son_level_numarasi)) {
        variables.set(secenekler::son_level_numarasi, "1");
    }
}

}  // namespace shell
