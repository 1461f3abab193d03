#pragma once

#include <string_view>

#include "platform/runtime.hpp"
#include "shell/secenekler.hpp"

namespace shell {

/// One text for each position of a switch.
struct OnOff {
    std::string_view on;
    std::string_view off;
};

/// All that tells the sound switch from the music switch.
struct SwitchKind {
    std::string_view object_name;
    std::string_view key;  ///< The setting that it shows and changes.
    OnOff pictures;
    OnOff console_lines;
};

inline constexpr OnOff ses_resim{"ses_var.png", "ses_yok.png"};        ///< Sound pictures.
inline constexpr OnOff muzik_resim{"muzik_var.png", "muzik_yok.png"};  ///< Music pictures.

inline constexpr SwitchKind sound_switch{
    "button_secenekler_ses", secenekler::ses_durumu, ses_resim, {"ses açık", "ses kapalı"}};
inline constexpr SwitchKind music_switch{"button_secenekler_muzik",
                                         secenekler::muzik_durumu,
                                         muzik_resim,
                                         {"muzik açık", "muzik kapalı"}};

/// Whether the switch stands at on: its setting is 1, or no number at all.
bool is_on(const platform::Variables& variables, const SwitchKind& kind);

/// A sound or music switch on a screen. The setting itself lives in the variable store.
class Switch {
public:
    Switch() = default;
    /// Puts the switch on top of the group, showing the setting as it is now.
    Switch(platform::Runtime& runtime, const SwitchKind& kind, platform::Group group,
           platform::Rect area);

    /// The listener stays with the switch when it is made anew.
    void listen(platform::TouchListener listener);

    /// Makes the switch anew in its other position, stores the setting and prints it. Saving is
    /// left to the caller.
    void flip();

private:
    void make_image();

    platform::Runtime* runtime_ = nullptr;
    SwitchKind kind_;
    platform::Group group_;
    platform::Rect area_;
    platform::Image image_;
    platform::TouchListener listener_;
};

}  // namespace shell
