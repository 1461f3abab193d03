/*
 * Drives a runtime frame by frame for tests and turns what it shows into text. Touches are only
 * posted; they count once `run`, `run_until` or `tap` advances a frame. The queries read the
 * display as it stands at the call, so a test acts, runs and then looks.
 */
#include "tests/support/driver.hpp"

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace testing_support {
namespace {

using platform::TouchInput;
using platform::TouchPhase;

// A caption gives its quoted text, centre, weight and size, such as "'Play' 180,300 bold 24".
// Other items end in width and height instead, and alpha is added only when below 1.
std::string describe(const platform::DrawItem& item) {
    std::ostringstream text;
    const auto* const caption = std::get_if<platform::Caption>(&item.look);
    if (caption != nullptr) {
        text << '\'' << caption->text << '\'';
    } else if (const auto* picture = std::get_if<const platform::Picture*>(&item.look)) {
        text << (*picture)->file;
    } else {
        text << "line";
    }
    text << ' ' << item.area.centre.x << ',' << item.area.centre.y << ' ';
    if (caption != nullptr) {
        text << (caption->style.weight == platform::FontWeight::bold ? "bold " : "regular ")
             << caption->style.size;
    } else {
        text << item.area.size.width << 'x' << item.area.size.height;
    }
    if (item.alpha < 1) {
        text << " alpha " << item.alpha;
    }
    return text.str();
}

}  // namespace

void Driver::run(platform::Duration time) {
    // The end is fixed once and whole frames are run, so the clock may pass it by part of a frame.
    const platform::Duration end = runtime().clock.now() + time;
    while (runtime().clock.now() < end) {
        runtime().advance();
    }
}

platform::Duration Driver::run_until(const std::function<bool()>& condition) {
    // The condition is tested before any frame, so one that already holds returns zero. Time is
    // counted in frames and not read from the clock.
    platform::Duration waited{};
    for (; !condition(); waited += one_frame) {
        if (waited > 1min) {
            throw std::runtime_error("waited in vain on the screen " + std::string(screen()));
        }
        runtime().advance();
    }
    return waited;
}

platform::Duration Driver::run_to(std::string_view screen) {
    // The name alone is not enough, as a change of scene may still be under way. The parameter
    // hides the method, hence `this->`.
    return run_until([&] { return this->screen() == screen && !runtime().scenes.changing(); });
}

void Driver::press(platform::Point position) {
    runtime().post(TouchInput{TouchPhase::began, position});
}

void Driver::move(platform::Point position) {
    runtime().post(TouchInput{TouchPhase::moved, position});
}

void Driver::lift(platform::Point position) {
    runtime().post(TouchInput{TouchPhase::ended, position});
}

void Driver::tap(platform::Point position) {
    // Both touches are posted before a frame passes, so they are handled together.
    press(position);
    lift(position);
    run(one_frame);
}

platform::Object Driver::find(std::string_view name) {
    const auto objects = runtime().display.stage().descendants();
    // Descendants come front to back, so the first match is the frontmost.
    const auto found = std::ranges::find(objects, name, &platform::Object::name);
    return found != objects.end() ? *found : platform::Object{};
}

Lines Driver::names() {
    Lines names;
    for (const platform::Object& object : runtime().display.stage().descendants()) {
        if (!object.name().empty()) {
            // Inserting at the front turns that order round, to back to front.
            names.insert(names.begin(), object.name());
        }
    }
    return names;
}

Lines Driver::seen() {
    std::vector<platform::DrawItem> items;
    runtime().display.stage().draw(items);
    // Drawn after the stage, so the overlay's lines come last, as the frontmost.
    runtime().display.overlay().draw(items);
    Lines lines(items.size());
    std::ranges::transform(items, lines.begin(), describe);
    return lines;
}

bool Driver::sees(std::string_view beginning) {
    return std::ranges::any_of(
        seen(), [&](const std::string& line) { return line.starts_with(beginning); });
}

}  // namespace testing_support
