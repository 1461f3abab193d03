/*
 * Finds pictures by file name and learns their sizes from the first 24 bytes of each PNG, without
 * decoding pixels. The first request for a name reads the file and stores the result in a map;
 * later ones are answered from there. A file that fails its checks throws before anything is
 * stored, so asking again reads it again.
 */
#include "platform/pictures.hpp"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform {
namespace {

// Every PNG file begins with these bytes, followed by its width and its height.
constexpr std::string_view png_prefix{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::size_t dimension_bytes = 4;
// Beyond this the header is damaged, and would make bodies and rectangles of absurd sizes.
constexpr double largest_dimension = 16384;

double read_dimension(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, dimension_bytes)) {
        // A plain char may be signed, and a byte of 0x80 or more would then fill the higher bits
        // with ones. The most significant byte comes first: 0, 0, 1, 44 gives 256 + 44 = 300.
        value = value << 8U | static_cast<unsigned char>(byte);
    }
    return value;
}

bool is_plausible(double dimension) {
    return dimension > 0 && dimension <= largest_dimension;
}

Size read_png_size(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw bad_picture(path, std::strerror(errno));
    }
    std::string header(png_prefix.size() + 2 * dimension_bytes, '\0');
    // What a short file does not supply stays zero, so one that ends before its height fails the
    // plausibility check.
    file.read(header.data(), std::ssize(header));

    const std::string_view dimensions = std::string_view(header).substr(png_prefix.size());
    const Size size{read_dimension(dimensions), read_dimension(dimensions.substr(dimension_bytes))};
    if (!header.starts_with(png_prefix) || !is_plausible(size.width) ||
        !is_plausible(size.height)) {
        throw bad_picture(path, "not a PNG file");
    }
    return size;
}

}  // namespace

const Picture& Pictures::get(std::string_view file) {
    auto found = known_.find(file);
    if (found == known_.end()) {
        found =
            known_.emplace(file, Picture{std::string(file), read_png_size(assets_ / file)}).first;
    }
    // Map entries do not move, so references given out earlier survive new entries.
    return found->second;
}

FatalError bad_picture(const std::filesystem::path& path, std::string_view cause) {
    return FatalError{"cannot load the picture " + path.string() + " (" + std::string(cause) +
                      "); restore the file or reinstall the game"};
}

}  // namespace platform
