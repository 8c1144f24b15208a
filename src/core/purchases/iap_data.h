#pragma once

#include "core/core.h"
#include "engine/services/store.h"
#include "engine/text/localized_string.h"

namespace core {

/// A place in the market. The names are in saved values and analytics.
enum class MarketName {
  SHOW_AD = 0,
  REMOVE_ADS = 1,
  SPECIAL_OFFER_25 = 7,
  SPECIAL_OFFER_15 = 8,
  Coin_1 = 13,
  Coin_2,
  Coin_3,
  Coin_4,
  Coin_5,
  Coin_6,
  Coin_OneTimeOffer1000,
  Coin_OneTimeOffer500,
  CoinLastTypeIndex,
};
ENUM_NAMES(MarketName, SHOW_AD, REMOVE_ADS, SPECIAL_OFFER_25, SPECIAL_OFFER_15, Coin_1, Coin_2, Coin_3, Coin_4, Coin_5,
           Coin_6, Coin_OneTimeOffer1000, Coin_OneTimeOffer500, CoinLastTypeIndex)

/// What a product grants.
enum class IAP_Type { Coins, RemoveAds, None };
ENUM_NAMES(IAP_Type, Coins, RemoveAds, None)

/// One row of the product table. A scene file names one by its `itemName`: `data: Coin_1`.
struct IAPData {
  static void Describe(Type<IAPData>& type);

  const std::string& ID() const { return idAndroid; }
  float PriceF() const { return hardcodedPrice; }
  /// "$0.99"
  std::string PriceS() const;

  MarketName itemName = MarketName::SHOW_AD;
  ProductType productType = ProductType::Consumable;
  /// The store's name for it, and the key of every purchase. Blank for what the store does not sell.
  std::string idAndroid;
  std::string idIos;
  LocalizedString title;
  LocalizedString description;
  std::string hardcodedPriceS;
  float hardcodedPrice = 0;
  /// The coins that it grants.
  int value = 0;
  IAP_Type iapType = IAP_Type::None;
};
void Read(Loader& loader, const Data& data, IAPData& value);

using ProductTable = std::vector<IAPData>;
/// From `config/products.yaml`.
ProductTable LoadProductTable();

}  // namespace core
