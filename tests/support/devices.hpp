#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "platform/runtime.hpp"

namespace testing_support {

using Lines = std::vector<std::string>;

/// A new directory, which is deleted with all that it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

class RecordingConsole final : public platform::Console {
public:
    void print(std::string_view line) override { lines_.emplace_back(line); }

    /// The lines since the last call.
    Lines take() { return std::exchange(lines_, {}); }

private:
    Lines lines_;
};

class RecordingAudio final : public platform::Audio {
public:
    platform::SoundId load(std::string_view file) override;
    void play(platform::SoundId sound) override;
    platform::Channel play(platform::SoundId sound, const platform::PlayOptions& options) override;
    void stop(platform::Channel channel) override;

    /// The requests to play and to stop since the last call. An effect is its file name.
    Lines take() { return std::exchange(requests_, {}); }

    Lines loaded;

private:
    const std::string& file_of(platform::SoundId sound) const;

    Lines requests_;
};

class FakeSystem final : public platform::System {
public:
    std::string platform_name() const override { return name; }
    void open_url(const std::string& url) override { opened.push_back(url); }
    void request_exit() override { exit_requested = true; }

    std::string name = "Linux";
    Lines opened;
    bool exit_requested = false;
};

/// Rolls what a test has asked for, and after that by its seed.
class LoadedDice final : public platform::Random {
public:
    explicit LoadedDice(std::uint32_t seed) : fair_(seed) {}

    void load(std::initializer_list<int> rolls) { rolls_.insert(rolls_.end(), rolls); }
    int roll(int sides) override;

    int last_sides = 0;

private:
    platform::SeededRandom fair_;
    std::deque<int> rolls_;
};

/// Everything outside a game, with the real assets and a documents directory of its own.
struct FakeDevices {
    /// With an empty text there is no settings file.
    explicit FakeDevices(std::string_view settings = "", std::uint32_t seed = 1);

    platform::Devices all();

    std::filesystem::path settings_path() const { return documents.path() / "secenekler.txt"; }
    std::string settings() const;
    void set_settings(std::string_view content) const;

    TemporaryDirectory documents;
    RecordingAudio audio;
    RecordingConsole console;
    FakeSystem system;
    LoadedDice dice;
};

}  // namespace testing_support
