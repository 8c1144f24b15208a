#pragma once

#include <fmt/format.h>

#include <string>

namespace game {

/// "x120"
inline std::string CoinCountText(int coins) { return fmt::format("x{}", coins); }

/// What is struck through beside a special offer, which is always at half price.
inline std::string FullPriceText(float offerPrice) { return fmt::format("${}", 2 * offerPrice); }

}  // namespace game
