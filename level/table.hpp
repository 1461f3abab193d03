#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

namespace level {

/// Egg kind.
enum class YumurtaTuru {
    duz,     ///< Plain.
    altin,   ///< Golden.
    catlak,  ///< Broken.
};

/// Chicken layout.
enum class TavukDuzeni {
    tek_sira,  ///< One row.
    iki_sira,  ///< Two rows.
};

using PictureList = std::span<const std::string_view>;

/// Level parameters. A visit works on its own copy, which the bonus may change.
struct BolumAyarlari {
    int bolum_adi;                         ///< The level number.
    int level_tamamlama_sayisi;            ///< The target score.
    int dusme_hizi;                        ///< Gravity, in metres per second squared.
    std::chrono::milliseconds sepet_hizi;  ///< The basket's glide time for a touch that ends.
    int can_sayisi;                        ///< The starting lives.
    int sayi;                              ///< The number of chickens.
    PictureList aa;                        ///< The egg pictures; an egg's name counts them from 1.
    PictureList bb;                        ///< The chicken pictures; empty with one row.
    int sans_secenekleri;                  ///< The number of sides of the bonus die.
    std::string_view zemin_degisken;       ///< The background picture.
};

/// All that sets one level apart from another.
struct LevelRow {
    BolumAyarlari bolum_ayarlari;                  ///< The level parameters.
    TavukDuzeni tavuk_duzeni;                      ///< The chicken layout.
    std::span<const YumurtaTuru> yumurta_turleri;  ///< The egg kind of each picture of `aa`.
    std::string_view bilgi_resmi;                  ///< The information picture; mostly empty.
    std::string sonraki_ekran;                     ///< The screen after the completed level.
};

inline constexpr int level_count = 30;
inline constexpr int chickens_per_row = 3;

/// The level table, from level 1 on.
std::span<const LevelRow, level_count> bolum_tablosu();

}  // namespace level
