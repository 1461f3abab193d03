#pragma once

#include <map>

#include "platform/geometry.hpp"
#include "platform/sdl/owned.hpp"

namespace platform::sdl {

/// A texture that is ready to be drawn.
struct Sprite {
    Texture texture;
    Size size;  ///< In pixels.
    bool opaque = false;
};

/// Keeps sprites for as long as they are being drawn.
template <typename Key>
class SpriteCache {
public:
    /// A sprite is freed once so many frames have been drawn without it.
    explicit SpriteCache(int patience) : patience_(patience) {}

    /// The sprite of this key, which `make` makes if it is not kept.
    template <typename Make>
    const Sprite& get(const Key& key, Make make) {
        auto found = entries_.find(key);
        if (found == entries_.end()) {
            found = entries_.emplace(key, Entry{make()}).first;
        }
        found->second.idle_frames = 0;
        return found->second.sprite;
    }

    /// Frees every sprite that has not been asked for in this frame.
    void drop_idle() {
        std::erase_if(entries_, [](const auto& entry) { return entry.second.idle_frames > 0; });
    }

    void end_frame() {
        for (auto each = entries_.begin(); each != entries_.end();) {
            each = each->second.idle_frames++ >= patience_ ? entries_.erase(each) : std::next(each);
        }
    }

private:
    struct Entry {
        Sprite sprite;
        int idle_frames = 0;
    };

    int patience_;
    std::map<Key, Entry> entries_;
};

}  // namespace platform::sdl
