/*
 * Shows an on/off setting as a picture and turns it over. The state lives in the variable store
 * alone and is read again whenever it is needed, so a switch holds nothing that could disagree
 * with it.
 */
#include "shell/switches.hpp"

namespace shell {

bool is_on(const platform::Variables& variables, const SwitchKind& kind) {
    // A missing value or one that is no number counts as on, and any number other than 1 as off. A
    // stored 3 thus shows as off, and a flip makes it 1.
    return variables.number(kind.key).value_or(secenekler::on) == secenekler::on;
}

Switch::Switch(platform::Runtime& runtime, const SwitchKind& kind, platform::Group group,
               platform::Rect area)
    : runtime_(&runtime), kind_(kind), group_(std::move(group)), area_(area) {
    make_image();
}

void Switch::listen(platform::TouchListener listener) {
    // Kept as well as registered, since `flip` needs it for the next image.
    listener_ = std::move(listener);
    runtime_->touch.listen(image_, listener_);
}

void Switch::flip() {
    const bool turn_on = !is_on(runtime_->variables, kind_);
    // The store must change before `make_image`, which picks the picture from it.
    runtime_->variables.set(kind_.key, turn_on ? secenekler::on : secenekler::off);
    image_.remove();
    make_image();
    // The old image took its registration with it, so the new one needs its own.
    runtime_->touch.listen(image_, listener_);
    runtime_->console.print(turn_on ? kind_.console_lines.on : kind_.console_lines.off);
}

void Switch::make_image() {
    const bool on = is_on(runtime_->variables, kind_);
    image_ = group_.add_image(kind_.object_name, on ? kind_.pictures.on : kind_.pictures.off,
                              area_.centre, area_.size);
}

}  // namespace shell
