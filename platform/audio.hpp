#pragma once

#include <chrono>
#include <string_view>

namespace platform {

/// Names a loaded sound. The default value names none, and playing it is silent.
enum class SoundId : int {};

/// Names a channel, counting from 1. The default value names none.
enum class Channel : int {};

struct PlayOptions {
    static constexpr int forever = -1;

    Channel channel{};  ///< From 1 to `Audio::named_channels`.
    int loops = 0;      ///< How often the sound repeats after it has played once.
    std::chrono::milliseconds fade_in{};
};

/// The sound device.
class Audio {
public:
    /// So many channels are kept for those who ask for one by number.
    static constexpr int named_channels = 1;

    virtual ~Audio() = default;

    /// Loads a file of the assets whole, for the rest of the run.
    virtual SoundId load(std::string_view file) = 0;
    /// Plays a sound once, never on a named channel.
    virtual void play(SoundId sound) = 0;
    /// Plays a sound in place of whatever the channel was playing, and returns the channel.
    virtual Channel play(SoundId sound, const PlayOptions& options) = 0;
    /// Silences a channel at once.
    virtual void stop(Channel channel) = 0;
};

}  // namespace platform
