/*
 * Reads the product table from YAML and lets other content refer to one of its rows.
 * LoadProductTable turns each item of the file into an IAPData, while Read takes a product's name
 * and copies the matching row out of a freshly loaded table.
 */
#include "core/purchases/iap_data.h"

#include "engine/content/content.h"

namespace core {
namespace {

// Fills the fields directly, because Read for IAPData expects a name and itself loads the table
// through here.
IAPData ReadRow(const Data& data) {
  IAPData row;
  Loader().ReadFields(TypeOf<IAPData>(), &row, data);
  Loader::Finish(TypeOf<IAPData>(), &row, data);
  return row;
}

}  // namespace

void IAPData::Describe(Type<IAPData>& type) {
  type.Required("itemName", &IAPData::itemName)
      .Field("productType", &IAPData::productType)
      .Field("idAndroid", &IAPData::idAndroid)
      .Field("idIos", &IAPData::idIos)
      .Field("title", &IAPData::title)
      .Field("description", &IAPData::description)
      .Field("hardcodedPriceS", &IAPData::hardcodedPriceS)
      .Field("hardcodedPrice", &IAPData::hardcodedPrice)
      .Field("value", &IAPData::value)
      .Field("iapType", &IAPData::iapType);
}

std::string IAPData::PriceS() const { return fmt::format("${}", hardcodedPrice); }

void Read(Loader&, const Data& data, IAPData& value) {
  const ProductTable table = LoadProductTable();
  const auto row = std::ranges::find(table, ReadRecord<MarketName>(data), &IAPData::itemName);
  // Fail is relied on not to return, since the next line dereferences the row.
  if (row == table.end()) data.Fail("the product table has no " + data.Text());
  value = *row;
}

ProductTable LoadProductTable() {
  const Data rows = Content::ReadYaml("config/products.yaml");
  ProductTable table;
  for (const Data& row : rows.Items()) table.push_back(ReadRow(row));
  return table;
}

}  // namespace core
