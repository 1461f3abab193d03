/*
 * Places the chickens, lays eggs under them at random and sets the gravity by which the eggs fall.
 * tavuk_olustur has to run before yumurta_olustur, because it fills the lists of x positions from
 * which a nest is picked. An egg's kind is carried by its object name: yumurta_olustur writes the
 * picture's number into it, and kind_of_egg reads it back.
 */
#include "level/eggs.hpp"

#include "level/names.hpp"

namespace level {
namespace {

// The place of the leftmost chicken of each row.
constexpr platform::Point only_row{80, 80};
constexpr platform::Point upper_row{100, 80};
// Starts half a spacing to the left of the upper row, so its chickens stand at 50, 150 and so on,
// between those at 100 and 200.
constexpr platform::Point lower_row{50, 270};
constexpr double chicken_spacing = 100;
constexpr double egg_below_chicken = 30;

constexpr platform::Material egg_material{.density = 3, .friction = 0, .bounce = 0};

bool has_two_rows(const Visit& visit) {
    return visit.row.tavuk_duzeni == TavukDuzeni::iki_sira;
}

platform::Point first_row(const Visit& visit) {
    return has_two_rows(visit) ? upper_row : only_row;
}

/// The entry of a list whose entries count from 1.
template <typename List>
auto entry(const List& list, int number) {
    // The index is not checked: `number` has to lie between 1 and the size of the list, and 0
    // would wrap round to a huge index.
    return list[static_cast<std::size_t>(number - 1)];
}

template <typename List>
auto pick(platform::Random& random, const List& list) {
    return entry(list, random.roll(static_cast<int>(list.size())));
}

/// A fair coin picks the row first, so a lone chicken in the second row lays half of the eggs.
platform::Point pick_nest(Visit& visit) {
    platform::Random& random = visit.runtime.random;
    const BolumDurumu& state = visit.bolum_durumu;
    // With two rows, the second needs at least one chicken, or half of the rolls would pick from
    // an empty list. With one row no coin is rolled.
    if (has_two_rows(visit) && random.roll(2) == 2) {
        return {pick(random, state.yumurta_x2), lower_row.y + egg_below_chicken};
    }
    return {pick(random, state.yumurta_x), first_row(visit).y + egg_below_chicken};
}

}  // namespace

void tavuk_olustur(Visit& visit, int count) {
    BolumDurumu& state = visit.bolum_durumu;
    for (int i = 0; i < count; ++i) {
        const bool in_first_row = i < chickens_per_row;
        // The remainder starts again at 0 for the second row, so its first chicken, at i =
        // chickens_per_row, gets x = 50 and the next one 150.
        const platform::Point position =
            (in_first_row ? first_row(visit) : lower_row) +
            platform::Point{chicken_spacing * (i % chickens_per_row), 0};
        const std::string_view picture = has_two_rows(visit)
                                             ? pick(visit.runtime.random, visit.bolum_ayarlari.bb)
                                             : "tavuk_1.png";
        state.menu_grubu.add_image("tavuk" + std::to_string(i + 1), picture, position);
        (in_first_row ? state.yumurta_x : state.yumurta_x2).push_back(position.x);
    }
}

void yumurta_olustur(Visit& visit) {
    BolumDurumu& state = visit.bolum_durumu;
    const PictureList pictures = visit.bolum_ayarlari.aa;
    // The egg's picture index, which also decides its kind.
    const int yumurta_resim = visit.runtime.random.roll(static_cast<int>(pictures.size()));
    // Picture 3 with serial number 12 gives the prefix followed by 312. The serial number keeps
    // the names within a visit apart. Only one digit is read back for the picture, so a level can
    // have at most 9 egg pictures.
    const std::string name =
        std::string(names::egg_prefix) + std::to_string(yumurta_resim) + std::to_string(state.no);

    const platform::Image egg =
        state.menu_grubu.add_image(name, entry(pictures, yumurta_resim), pick_nest(visit));
    state.yumurta.push_back(egg);
    visit.runtime.console.print((has_two_rows(visit) ? "oluşan yumurta--->" : "oluşan yumurta..") +
                                name);
    visit.runtime.physics.add_body(egg, platform::BodyType::dynamic, egg_material);
    ++state.no;
}

YumurtaTuru kind_of_egg(const LevelRow& row, std::string_view name) {
    // Takes the single digit after the prefix: 312 gives 3, the third entry of the row's kinds. A
    // name that ends with the prefix makes `at` throw.
    return entry(row.yumurta_turleri, name.at(names::egg_prefix.size()) - '0');
}

void apply_gravity(Visit& visit) {
    // The physics gets a converted copy of the number, so a change to `dusme_hizi` has no effect
    // until this is called again.
    visit.runtime.physics.set_gravity({0, static_cast<double>(visit.bolum_ayarlari.dusme_hizi)});
}

}  // namespace level
