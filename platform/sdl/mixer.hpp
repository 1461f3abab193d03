#pragma once

#include <SDL_mixer.h>

#include <filesystem>
#include <vector>

#include "platform/audio.hpp"
#include "platform/sdl/owned.hpp"

namespace platform::sdl {

/// Plays sounds on the sound device. With no device, or for a file that does not load, it says so
/// once on standard error and is silent.
class Mixer final : public Audio {
public:
    explicit Mixer(std::filesystem::path assets);
    ~Mixer() override;

    SoundId load(std::string_view file) override;
    void play(SoundId sound) override;
    Channel play(SoundId sound, const PlayOptions& options) override;
    void stop(Channel channel) override;

private:
    Mix_Chunk* chunk_of(SoundId sound) const;

    std::filesystem::path assets_;
    bool has_device_;
    std::vector<Owned<Mix_Chunk, Mix_FreeChunk>> chunks_;  ///< Sound n is at index n - 1.
};

}  // namespace platform::sdl
