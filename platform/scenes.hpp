#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.hpp"
#include "platform/display.hpp"
#include "platform/frame.hpp"

namespace platform {

enum class Phase { will, did };

/// One screen of a game. It is built anew for every visit; the handlers are in the order of
/// their calls.
class Screen {
public:
    virtual ~Screen() = default;

    /// Whatever is put into `view` is shown with the screen and released with it.
    virtual void create(const Group& /*view*/) {}
    /// "will" comes before the fade into the screen, "did" after it.
    virtual void show(const Group& /*view*/, Phase /*phase*/) {}
    virtual void hide(Phase /*phase*/) {}
    /// The screen is being removed. It may ask for the next one from here.
    virtual void destroy() {}
};

enum class Effect {
    fade,        ///< The old screen fades to the background colour, then the new one out of it.
    cross_fade,  ///< The new screen fades in over the old one.
};

/// Builds screens by name, one at a time, and fades from each to the next.
class Scenes {
public:
    using Builder = std::function<std::unique_ptr<Screen>()>;

    Scenes(const Clock& clock, Group stage) : clock_(clock), stage_(std::move(stage)) {}

    void define(std::string_view name, Builder builder);

    /// Asks for a defined screen. It is built in the next update, when the caller has returned,
    /// in place of any screen that is still there.
    void go_to(std::string_view name, Effect effect, Duration time);

    /// If the screen is built, runs its `hide` and `destroy` and releases its view, at once. A
    /// screen may remove itself: its own members stay good until its handler has returned.
    void remove(std::string_view name);

    /// Whether a screen is on its way: from the request to the end of the fade.
    bool changing() const { return request_ || fade_; }
    /// The screen that is built, or null.
    Screen* current() const { return current_.screen.get(); }
    /// Its name, or an empty text.
    std::string_view current_name() const { return current_.name; }

    void update();
    /// Fills in the two screen layers of a frame.
    void draw(Frame& frame) const;

private:
    struct Built {
        std::string name;
        std::unique_ptr<Screen> screen;
        Group view;
    };

    struct Change {
        std::string name;
        Effect effect;
        Duration time;
    };

    void begin(const Change& change);

    const Clock& clock_;
    Group stage_;
    std::map<std::string, Builder, std::less<>> builders_;

    Built current_;
    std::unique_ptr<Screen> removed_;  ///< Kept until the next update, as it may still be running.
    std::vector<DrawItem> last_look_;  ///< What the removed screen showed, for the fade.
    std::optional<Change> request_;
    std::optional<Change> fade_;
    Duration fade_start_{};
};

}  // namespace platform
