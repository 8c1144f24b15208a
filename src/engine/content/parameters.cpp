#include "engine/content/parameters.h"

#include <fmt/format.h>

#include <cctype>
#include <map>

namespace engine {
namespace {

using Values = std::map<std::string, Data, std::less<>>;

/// A value that is one parameter becomes the argument itself. Either way it counts as written where the argument was,
/// so that names are looked up from there.
Data SubstituteScalar(const Data& data, const Values& values) {
  std::string text = data.Text();
  const Data* place = nullptr;
  for (size_t start = text.find('$'); start != std::string::npos; start = text.find('$', start + 1)) {
    size_t end = start + 1;
    while (end < text.size() && std::isalnum(static_cast<unsigned char>(text[end]))) ++end;
    const auto value = values.find(std::string_view(text).substr(start + 1, end - start - 1));
    if (value == values.end()) continue;
    if (end - start == text.size()) return value->second;
    place = &value->second;
    text.replace(start, end - start, place->Text());
    start += place->Text().size() - 1;
  }
  return place ? Data::Scalar(std::move(text), *place) : data;
}

Data Substitute(const Data& data, const Values& values) {
  if (data.IsScalar()) return SubstituteScalar(data, values);
  if (data.IsMap()) {
    std::vector<Data::Entry> entries;
    for (const auto& [key, value] : data.Entries())
      entries.push_back({Substitute(key, values), Substitute(value, values)});
    return Data::Map(std::move(entries), data);
  }
  if (!data.IsList()) return data;

  std::vector<Data> items;
  for (const Data& item : data.Items()) {
    const Data filled = Substitute(item, values);
    // A list passed for one item is spliced in, so that a template can put its user's calls among its own.
    if (item.IsScalar() && filled.IsList()) {
      items.insert(items.end(), filled.Items().begin(), filled.Items().end());
    } else {
      items.push_back(filled);
    }
  }
  return Data::List(std::move(items), data);
}

}  // namespace

Data FillIn(const Data& description, const std::string& objectName, const std::vector<Argument*>& arguments,
            const Data& user) {
  // The object's name is written where the object is named, whatever the templates between say of their own.
  Values values{{"name", Data::Scalar(objectName, user)}};
  if (const Data* params = description.Find("params")) {
    for (const auto& [key, fallback] : params->Entries()) {
      if (key.Text() == "art" || key.Text() == "name")
        key.Fail(fmt::format("\"{}\" cannot be a parameter", key.Text()));
      for (Argument* argument : arguments) {
        if (argument->key.Text() != key.Text()) continue;
        argument->taken = true;
        values.emplace(key.Text(), argument->value);
      }
      if (values.contains(key.Text())) continue;
      if (fallback.IsNull()) user.Fail(fmt::format("\"{}\" needs \"{}\"", objectName, key.Text()));
      values.emplace(key.Text(), Substitute(fallback, values));
    }
  }

  std::vector<Data::Entry> entries;
  for (const Data::Entry& entry : description.Entries()) {
    if (entry.key.Text() != "params") entries.push_back(entry);
  }
  return Substitute(Data::Map(std::move(entries), description), values);
}

}  // namespace engine
