/*
 * Runs the measurements one after another, each in a forked child that sends its result back
 * through a pipe, then prints the figures and compares them with the goals. Processor use and peak
 * memory are judged against the bare loop, which therefore has to be measured too. A missed goal
 * is only printed; the exit status fails when a measurement could not be completed.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "bench/bare_loop.hpp"
#include "bench/game_runs.hpp"

namespace {

/// Runs a measurement in a process of its own, so that it starts with clean memory, and drops the
/// game's console lines.
template <typename Result>
Result apart(Result (*measurement)()) {
    // The result crosses the pipe as raw bytes, so it has to be trivially copyable, as Usage,
    // Growth and double are.
    std::array<int, 2> ends{};
    Result result{};
    // Text still in the buffer would be copied into the child, whose freopen would write it out a
    // second time.
    std::fflush(stdout);
    if (::pipe(ends.data()) != 0) {
        throw std::runtime_error("cannot make a pipe");
    }
    if (::fork() == 0) {
        std::freopen("/dev/null", "w", stdout);
        // If this throws, the child's copy of main prints the message and exits without having
        // written a result.
        result = measurement();
        ::_exit(::write(ends[1], &result, sizeof result) > 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    ::close(ends[1]);
    // The parent has closed its own write end, so a child that exits without a result makes this
    // read return 0 instead of waiting forever. A failed fork ends the same way.
    const bool complete = ::read(ends[0], &result, sizeof result) == sizeof result;
    ::close(ends[0]);
    ::wait(nullptr);
    if (!complete) {
        throw std::runtime_error("a measurement failed");
    }
    return result;
}

bench::Usage show(const char* name, const bench::Usage& usage) {
    std::printf("%-10s %5.1f %% of a core, peak %5.1f MiB, %4.1f frames a second\n", name,
                100 * usage.cpu, usage.peak_mib, usage.turns_per_second);
    return usage;
}

void judge(const char* measure, double figure, const char* goal, bool reached) {
    std::printf("%-44s %9.3f   %-14s %s\n", measure, figure, goal, reached ? "reached" : "MISSED");
}

void run() {
    const bench::Usage bare = show("Bare loop", apart(bench::bare_loop));
    const bench::Usage play = show("Play", apart(bench::play));
    const bench::Usage menu = show("Menu", apart(bench::idle_menu));
    const bench::Growth growth = apart(bench::whole_game_in_a_window);
    std::printf("After level 21 %.1f MiB, after level 30 %.1f MiB\n\n", growth.after_level_21_mib,
                growth.after_level_30_mib);
    const double speed = apart(bench::whole_game_without_a_window);

    // With the bare loop at 4 % of a core, play may take up to 5 % and the menu 0.2 %.
    const double play_cpu = play.cpu / bare.cpu;
    const double menu_cpu = menu.cpu / bare.cpu;
    const double extra = play.peak_mib - bare.peak_mib;
    const double grown = growth.after_level_30_mib - growth.after_level_21_mib;
    judge("CPU during play, x the bare loop", play_cpu, "at most 1.25", play_cpu <= 1.25);
    judge("CPU on a menu left alone, x the bare loop", menu_cpu, "at most 0.05", menu_cpu <= 0.05);
    judge("Peak memory in play, MiB over the bare loop", extra, "at most 40", extra <= 40);
    // The difference is negative when memory shrank, and shrinking by more than 2 MiB misses the
    // goal too.
    judge("Memory after level 30 less after 21, MiB", grown, "within 2", std::abs(grown) <= 2);
    judge("Without a window, x real time", speed, "at least 3000", speed >= 3000);
}

}  // namespace

int main() {
    try {
        run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return EXIT_FAILURE;
    }
}
