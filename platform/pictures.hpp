#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "platform/fatal_error.hpp"
#include "platform/geometry.hpp"

namespace platform {

/// What the game needs to know of a picture. Its pixels are the front end's business.
struct Picture {
    std::string file;  ///< The plain file's name within the assets, such as "logo.png".
    Size size;         ///< The natural size in screen units: the pixels of the plain file.
};

/// The pictures in the assets directory, by name.
class Pictures {
public:
    explicit Pictures(std::filesystem::path assets) : assets_(std::move(assets)) {}

    /// The result lives as long as this object. Throws FatalError if the file is no PNG picture.
    const Picture& get(std::string_view file);

private:
    std::filesystem::path assets_;
    std::map<std::string, Picture, std::less<>> known_;
};

/// The error for a picture file that cannot be used.
FatalError bad_picture(const std::filesystem::path& path, std::string_view cause);

}  // namespace platform
