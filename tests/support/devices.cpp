/*
 * Stands in for the devices of a game: sounds and console lines are recorded, dice follow a
 * script, and files live in a temporary folder. FakeDevices owns them all and hands them to a
 * runtime through `all`, so a test can prepare them beforehand and inspect them afterwards.
 */
#include "tests/support/devices.hpp"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace testing_support {

TemporaryDirectory::TemporaryDirectory() {
    // mkdtemp replaces the six X's in place, so the string holds the real name afterwards.
    std::string pattern = std::filesystem::temp_directory_path() / "henhouse-XXXXXX";
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make " + pattern);
    }
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // The error code keeps a failed deletion from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

platform::SoundId RecordingAudio::load(std::string_view file) {
    loaded.emplace_back(file);
    // Ids count from 1, so the first file loaded gets 1 and `file_of` subtracts one.
    return static_cast<platform::SoundId>(loaded.size());
}

void RecordingAudio::play(platform::SoundId sound) {
    requests_.push_back(file_of(sound));
}

platform::Channel RecordingAudio::play(platform::SoundId sound,
                                       const platform::PlayOptions& options) {
    std::ostringstream request;
    request << file_of(sound) << " on " << static_cast<int>(options.channel) << ", loops "
            << options.loops << ", fade " << options.fade_in.count();
    requests_.push_back(request.str());
    return options.channel;
}

void RecordingAudio::stop(platform::Channel channel) {
    requests_.push_back("stop " + std::to_string(static_cast<int>(channel)));
}

const std::string& RecordingAudio::file_of(platform::SoundId sound) const {
    // Id 0 wraps round to a huge index, so `at` throws for it as for an unknown id.
    return loaded.at(static_cast<std::size_t>(sound) - 1);
}

int LoadedDice::roll(int sides) {
    last_sides = sides;
    if (rolls_.empty()) {
        return fair_.roll(sides);
    }
    const int roll = rolls_.front();
    rolls_.pop_front();
    // The roll has already left the queue when this throws, so the next call goes on with the one
    // after it.
    if (roll > sides) {
        throw std::logic_error("a die of " + std::to_string(sides) + " has no " +
                               std::to_string(roll));
    }
    return roll;
}

FakeDevices::FakeDevices(std::string_view settings, std::uint32_t seed) : dice(seed) {
    if (!settings.empty()) {
        set_settings(settings);
    }
}

platform::Devices FakeDevices::all() {
    return {audio, console, system, dice, HENHOUSE_ASSETS, documents.path()};
}

std::string FakeDevices::settings() const {
    std::ostringstream content;
    // A missing file gives an empty text, just as an empty file does.
    content << std::ifstream(settings_path(), std::ios::binary).rdbuf();
    return content.str();
}

void FakeDevices::set_settings(std::string_view content) const {
    std::ofstream(settings_path(), std::ios::binary) << content;
}

}  // namespace testing_support
