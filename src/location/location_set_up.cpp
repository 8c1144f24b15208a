// What a location finds in its own tree at load, and what it refuses.

#include <set>

#include "location/location.h"
#include "location/location_repositioner.h"

namespace location {
namespace {

/// The saved progress has a bit for each.
constexpr size_t kMostHiddenObjects = 32;
constexpr size_t kFewestHiddenObjects = 2;

}  // namespace

void Location::Describe(Type<Location>& type) {
  type.Inject(&Location::Construct).Needs<LocationRepositioner>();
  type.Field("findableItems", &Location::findableItems).Field("textsData", &Location::textsData);
  type.Field("bgMusic", &Location::bgMusic).Field("clueItem", &Location::clueItem);
  type.Field("sublocsController", &Location::sublocsController);
  type.Field("interactionBlocker", &Location::interactionBlocker);
  type.Field("OnLocStartedCallback", &Location::OnLocStartedCallback);
  type.Handler("EnableInteraction", &Location::EnableInteraction);
  // FindParts has to run before CheckSetUp, which uses the texts, the clue and the controller
  // without testing them.
  type.AfterLoad(&Location::FindParts).Check(&Location::CheckSetUp);
}
REGISTER_COMPONENT(Location);

void Location::FindParts() {
  // What the scene has set is kept; only gaps are filled, the texts from this node and the other
  // two from its children.
  if (!textsData) textsData = node->Get<LocationTextsData>();
  if (!clueItem) clueItem = node->GetInChildren<ItemClue>();
  if (!sublocsController) sublocsController = node->GetInChildren<SubLocsController>();
  Require(bool(textsData), "it has no texts");
  Require(bool(clueItem), "it has no clue");
  Require(bool(sublocsController), "it has no SubLocsController");
  sublocsController->FindParts();
  if (findableItems.empty()) ListFindablesByHints();
}

// The order comes from the hints and not from the tree, so that redrawing a screen leaves saved progress valid.
void Location::ListFindablesByHints() {
  // An object without an itemName goes by its node's name, and its hint row must use that.
  const auto nameOf = [](const Ref<Findable>& item) {
    return item->itemName.empty() ? item->node->name : item->itemName;
  };
  const std::vector<HintData>& rows = textsData->hintsData;
  // The position doubles as the sort key below; the end of the rows means there is none.
  const auto rowOf = [&](const Ref<Findable>& item) {
    return std::ranges::find(rows, nameOf(item), &HintData::itemName);
  };

  findableItems = node->GetAllInChildren<Findable>();
  std::set<std::string> names;
  for (const auto& item : findableItems) {
    Require(rowOf(item) != rows.end(), fmt::format("the hidden object \"{}\" has no hints", nameOf(item)));
    Require(names.insert(nameOf(item)).second, fmt::format("two hidden objects are called \"{}\"", nameOf(item)));
  }
  // The last row is left out, being the clue's. Writing i + 1 also keeps an empty list from
  // wrapping round, as size() - 1 would.
  for (size_t i = 0; i + 1 < rows.size(); ++i) {
    const std::string& name = rows[i].itemName;
    Require(names.contains(name), fmt::format("there are hints for \"{}\", but no such hidden object", name));
  }
  // Hint rows lamp, key, box turn a tree order of box, lamp, key into lamp, key, box.
  std::ranges::sort(findableItems, {}, rowOf);
}

void Location::CheckSetUp() {
  const size_t count = findableItems.size();
  Require(
      count >= kFewestHiddenObjects && count <= kMostHiddenObjects,
      fmt::format("it has {} hidden objects; {} to {} are possible", count, kFewestHiddenObjects, kMostHiddenObjects));
  const std::vector<HintData>& rows = textsData->hintsData;
  // Stands before the loop because that reads rows[count]. It also catches a name repeated in the
  // rows, which the set lookup above lets through: a, b, a and the clue are 4 rows, but 2 objects
  // need 3.
  Require(rows.size() == count + 1, "hintsData needs a row for each hidden object, and a last one for the clue");

  for (size_t i = 0; i <= count; ++i) {
    const size_t steps = rows[i].hintSteps.size();
    Require(steps > 0, fmt::format("\"{}\" has no hints", rows[i].itemName));
    // An item may not have its tracker yet at load, so its node is asked instead.
    const auto tracker = i < count ? findableItems[i]->HintsTracker() : clueItem->HintsTracker();
    const Ref<Node> owner = i < count ? findableItems[i]->node : clueItem->node;
    (tracker ? tracker : owner->Get<HintsTracker>())->FitToHints(steps);
  }
  // Asks for each opening text now, so that a failure comes at load and not when the side is first
  // shown.
  for (const auto& side : sublocsController->sublocs) textsData->GetLocStartText(side->SublocType());
}

}  // namespace location
