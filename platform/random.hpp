#pragma once

#include <cstdint>
#include <random>

namespace platform {

/// The source of all chance in a game.
class Random {
public:
    virtual ~Random() = default;

    /// A whole number from 1 to `sides`, each as likely as the others.
    virtual int roll(int sides) = 0;
};

/// One seed gives one sequence of rolls.
class SeededRandom final : public Random {
public:
    explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}

    int roll(int sides) override { return std::uniform_int_distribution(1, sides)(engine_); }

private:
    std::mt19937 engine_;
};

}  // namespace platform
