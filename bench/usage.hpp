#pragma once

#include <chrono>
#include <functional>

#include "platform/geometry.hpp"

namespace bench {

inline constexpr platform::Size window_size{720, 1240};
inline constexpr std::chrono::seconds measured_time{20};

/// What a frame loop costs this process, all of its threads included.
struct Usage {
    double cpu = 0;  ///< 1 is one whole core.
    double peak_mib = 0;
    double turns_per_second = 0;
};

/// Calls `turn` again and again, first to warm up and then for the measured time.
Usage measure(const std::function<void()>& turn);

/// The memory that the process holds now.
double resident_mib();

}  // namespace bench
