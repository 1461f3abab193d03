/*
 * Repeats a turn for a fixed time and works out its cost from the process's CPU clock, the steady
 * clock and the memory figures in /proc/self/status.
 */
#include "bench/usage.hpp"

#include <ctime>
#include <fstream>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr std::chrono::seconds warm_up_time{2};

// A line such as `VmRSS:   20480 kB` gives 20: stod skips the blanks and stops at the unit, and
// 1024 turns KiB into MiB.
double memory_figure_mib(const std::string& label) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(label)) {
            return std::stod(line.substr(label.size())) / 1024;
        }
    }
    throw std::runtime_error("this system does not report " + label);
}

int repeat_for(Clock::duration time, const std::function<void()>& turn) {
    int turns = 0;
    for (const auto end = Clock::now() + time; Clock::now() < end; ++turns) {
        turn();
    }
    return turns;
}

}  // namespace

Usage measure(const std::function<void()>& turn) {
    repeat_for(warm_up_time, turn);
    // Read after the warm-up, so that start-up work is not counted.
    const std::clock_t cpu_before = std::clock();
    const auto start = Clock::now();
    const int turns = repeat_for(measured_time, turn);
    // The last turn can run past the end, so the rates are divided by the time that really passed.
    // With 5 s of CPU time in 20 s, `cpu` is 0.25.
    const double seconds = Seconds(Clock::now() - start).count();
    const double cpu_seconds = static_cast<double>(std::clock() - cpu_before) / CLOCKS_PER_SEC;
    // VmHWM is the peak since the process began, warm-up and loading included.
    return {cpu_seconds / seconds, memory_figure_mib("VmHWM:"), turns / seconds};
}

double resident_mib() {
    return memory_figure_mib("VmRSS:");
}

}  // namespace bench
