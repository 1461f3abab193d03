/*
 * Plays sounds through SDL_mixer and stays silent when there is no device. Loaded sounds are kept
 * in a list, and a SoundId is a place in it counted from 1, which leaves the empty id for a sound
 * that could not be loaded. Both ways to play look the id up first and do nothing for the empty
 * one.
 */
#include "platform/sdl/mixer.hpp"

#include <string>

#include "platform/sdl/standard_error.hpp"

namespace platform::sdl {
namespace {

constexpr int sample_rate = 44100;
constexpr int stereo = 2;
constexpr int buffer_samples = 1024;  // 23 ms: an effect is heard within its frame.
constexpr int any_free_channel = -1;

bool open_device() {
    const MutedStandardError muted;
    // SDL converts to whatever the device wants, so sounds are held as they were decoded.
    return Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, stereo, buffer_samples, nullptr, 0) == 0;
}

/// The mixer counts its channels from 0.
int index_of(Channel channel) {
    return static_cast<int>(channel) - 1;
}

}  // namespace

Mixer::Mixer(std::filesystem::path assets)
    : assets_(std::move(assets)), has_device_(open_device()) {
    if (has_device_) {
        // Reserved channels are left out when SDL_mixer looks for a free one, so a plain `play`
        // does not take a named channel.
        Mix_ReserveChannels(named_channels);
    } else {
        complain(std::string("no sound device (") + Mix_GetError() + "); playing without sound");
    }
}

Mixer::~Mixer() {
    // Left to the member's own destructor, the chunks would be freed only after the mixer had shut
    // down.
    chunks_.clear();
    if (has_device_) {
        Mix_CloseAudio();
    }
    Mix_Quit();
}

SoundId Mixer::load(std::string_view file) {
    if (!has_device_) {
        return {};
    }
    const std::filesystem::path path = assets_ / file;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        complain("cannot load the sound " + path.string() + " (" + Mix_GetError() +
                 "); playing without it");
        return {};
    }
    chunks_.emplace_back(chunk);
    return static_cast<SoundId>(chunks_.size());
}

void Mixer::play(SoundId sound) {
    if (Mix_Chunk* chunk = chunk_of(sound)) {
        Mix_PlayChannel(any_free_channel, chunk, 0);
    }
}

Channel Mixer::play(SoundId sound, const PlayOptions& options) {
    Mix_Chunk* chunk = chunk_of(sound);
    if (chunk == nullptr) {
        // The caller may pass this empty channel to `stop`, which ignores it.
        return {};
    }
    Mix_FadeInChannel(index_of(options.channel), chunk, options.loops,
                      static_cast<int>(options.fade_in.count()));
    return options.channel;
}

void Mixer::stop(Channel channel) {
    // The empty channel has index -1, which would make SDL_mixer halt every channel.
    if (channel != Channel{}) {
        Mix_HaltChannel(index_of(channel));
    }
}

Mix_Chunk* Mixer::chunk_of(SoundId sound) const {
    return sound == SoundId{} ? nullptr : chunks_.at(static_cast<std::size_t>(sound) - 1).get();
}

}  // namespace platform::sdl
