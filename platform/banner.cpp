/*
 * Shows one local picture as the banner, and only for the ad unit last given to init.
 */
#include "platform/banner.hpp"

namespace platform {

void LocalBanner::init(std::string_view /*provider*/, std::string_view ad_unit,
                       AdListener listener) {
    ad_unit_ = ad_unit;
    listener_ = std::move(listener);
}

void LocalBanner::show(Point corner, std::string_view ad_unit) {
    if (!listener_ || ad_unit != ad_unit_) {
        return;
    }
    hide();
    image_ = overlay_.add_image("banner", "banner.png", corner);
    // Images are placed by their centre, so a picture of 320 by 50 at corner (0, 0) moves to (160,
    // 25).
    image_.set_position(corner + Point{image_.size().width / 2, image_.size().height / 2});
    listener_(AdEvent::shown);
}

void LocalBanner::hide() {
    image_.remove();
}

}  // namespace platform
