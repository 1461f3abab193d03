#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/display.hpp"

namespace platform {

enum class AdEvent { shown };
using AdListener = std::function<void(AdEvent)>;

/// A service that shows one banner at a time, above the screen.
class Banner {
public:
    virtual ~Banner() = default;

    /// Gets an ad unit of the named provider ready to be shown.
    virtual void init(std::string_view provider, std::string_view ad_unit, AdListener listener) = 0;
    /// Shows a banner of the unit that was last made ready, with its top-left corner at `corner`.
    virtual void show(Point corner, std::string_view ad_unit) = 0;
    virtual void hide() = 0;
};

/// Stands in for every provider with the picture "banner.png", which takes no touches.
class LocalBanner final : public Banner {
public:
    explicit LocalBanner(Group overlay) : overlay_(std::move(overlay)) {}

    void init(std::string_view provider, std::string_view ad_unit, AdListener listener) override;
    void show(Point corner, std::string_view ad_unit) override;
    void hide() override;

private:
    Group overlay_;
    std::string ad_unit_;
    AdListener listener_;
    Image image_;
};

}  // namespace platform
