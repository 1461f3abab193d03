/*
 * Holds at most one built screen and spreads a change of screen over several frames. go_to only
 * notes a request; the next update removes the old screen, builds the new one and starts the fade,
 * and a later update ends it. draw turns the time since the fade began into the opacities of the
 * two layers.
 */
#include "platform/scenes.hpp"

#include <algorithm>
#include <utility>

namespace platform {

void Scenes::define(std::string_view name, Builder builder) {
    builders_.insert_or_assign(std::string(name), std::move(builder));
}

void Scenes::go_to(std::string_view name, Effect effect, Duration time) {
    request_ = Change{std::string(name), effect, time};
}

void Scenes::remove(std::string_view name) {
    if (!current_.screen || current_.name != name) {
        return;
    }
    // Emptied before the handlers run, so that a `remove` from within them finds no screen and
    // returns. `name` may view the name moved out here, so it is not read again.
    Built left = std::exchange(current_, {});
    fade_.reset();
    last_look_.clear();
    left.view.draw(last_look_);

    left.screen->hide(Phase::will);
    left.screen->hide(Phase::did);
    left.screen->destroy();
    left.view.remove();
    removed_ = std::move(left.screen);
}

void Scenes::update() {
    if (request_) {
        remove(current_.name);
    }
    removed_.reset();

    // Tested afresh, because `destroy` may have replaced the request just now. It is cleared
    // before the new screen is built, so a request from `create` waits for the next update.
    if (request_) {
        begin(*std::exchange(request_, std::nullopt));
    } else if (fade_ && clock_.now() - fade_start_ >= fade_->time) {
        fade_.reset();
        last_look_.clear();
        current_.screen->show(current_.view, Phase::did);
    }
}

void Scenes::begin(const Change& change) {
    fade_ = change;
    fade_start_ = clock_.now();
    current_ = {change.name, builders_.at(change.name)(), stage_.add_group()};
    current_.screen->create(current_.view);
    current_.screen->show(current_.view, Phase::will);
}

void Scenes::draw(Frame& frame) const {
    frame.leaving.items = last_look_;
    frame.screen.items.clear();
    current_.view.draw(frame.screen.items);

    const double progress = fade_ ? fraction(clock_.now() - fade_start_, fade_->time) : 1;
    if (fade_ && fade_->effect == Effect::fade) {
        // At progress 0.25 the old screen is at 0.5 and the new one at 0; at 0.75 it is the
        // reverse.
        frame.leaving.opacity = std::max(0.0, 1 - 2 * progress);
        frame.screen.opacity = std::max(0.0, 2 * progress - 1);
    } else {
        frame.leaving.opacity = 1;
        frame.screen.opacity = progress;
    }
}

}  // namespace platform
