#include "platform/runtime.hpp"

namespace platform {

Runtime::Runtime(const DisplayConfig& config, const Devices& devices)
    : audio(devices.audio),
      console(devices.console),
      system(devices.system),
      random(devices.random),
      clock(config.frame_length()),
      pictures(devices.assets),
      documents(devices.documents),
      banner(std::make_unique<LocalBanner>(display.overlay())) {}

void Runtime::advance() {
    // Input happened since the last frame, so it comes before the clock moves on: a glide that a
    // touch starts is then already under way in this frame.
    for (const Input& input : inputs_) {
        if (!scenes.changing()) {
            std::visit([this](const auto& each) { touch.dispatch(each); }, input);
        }
    }
    inputs_.clear();

    clock.tick();
    timers.update();
    scenes.update();
    transitions.update();
    physics.step(clock.frame_length());
}

const Frame& Runtime::draw() {
    frame_.background = display.background;
    scenes.draw(frame_);
    frame_.overlay.items.clear();
    display.overlay().draw(frame_.overlay.items);
    return frame_;
}

}  // namespace platform
