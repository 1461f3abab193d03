#pragma once

namespace shell {

/// What level select knows of the levels.
struct LevelSelectData {
    int maxLevels;  ///< The number of level buttons.
};

inline constexpr LevelSelectData mydata{.maxLevels = 30};

}  // namespace shell
