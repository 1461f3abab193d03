#pragma once

#include <memory>

#include "level/state.hpp"

namespace level {

/// The level screen. One class serves all the levels; a row of the table says which it is.
class BolumEkrani final : public platform::Screen {
public:
    BolumEkrani(platform::Runtime& runtime, const shell::Sounds& sounds, const LevelRow& row)
        : visit_{runtime, sounds, row} {}

    /// Sets the level up and starts its music. Nothing moves yet.
    void create(const platform::Group& view) override;
    /// Starts play, once the fade is over.
    void show(const platform::Group& view, platform::Phase phase) override;
    /// Goes on to the next level if this one was completed, and else to level select.
    void destroy() override;

    Visit& visit() { return visit_; }

private:
    Visit visit_;
};

/// The level screen, built for a new visit to the level of this row.
std::unique_ptr<BolumEkrani> bolum_ekrani(platform::Runtime& runtime, const shell::Sounds& sounds,
                                          const LevelRow& row);

}  // namespace level
