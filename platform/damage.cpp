/*
 * Compares two draw lists and returns the items found in only one of them, or nothing if the
 * shared items differ in order or number.
 */
#include "platform/damage.hpp"

#include <algorithm>

namespace platform {

std::optional<std::vector<DrawItem>> changed_items(const std::vector<DrawItem>& before,
                                                   const std::vector<DrawItem>& after) {
    std::vector<DrawItem> changed;
    const auto shared = [&](const std::vector<DrawItem>& own, const std::vector<DrawItem>& other) {
        std::vector<DrawItem> kept;
        for (const DrawItem& item : own) {
            (std::ranges::count(other, item) > 0 ? kept : changed).push_back(item);
        }
        return kept;
    };
    const std::vector<DrawItem> shared_before = shared(before, after);
    // From A B C to A C D the change is B and D; from A B to B A there is no answer.
    if (shared_before != shared(after, before)) {
        return std::nullopt;
    }
    return changed;
}

}  // namespace platform
