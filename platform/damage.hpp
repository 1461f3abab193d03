#pragma once

#include <optional>
#include <vector>

#include "platform/frame.hpp"

namespace platform {

/// The items that only one of two lists has: the pictures of the lists differ nowhere else. None
/// if the items that they share are in another order, so that anything may have changed.
std::optional<std::vector<DrawItem>> changed_items(const std::vector<DrawItem>& before,
                                                   const std::vector<DrawItem>& after);

}  // namespace platform
