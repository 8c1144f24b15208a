/*
 * Checks two ways of bringing a play back: replaying the actions tied to items already found, and
 * applying a snapshot of the scene's nodes. Play takes a loaded scene and, for a resumed play, the
 * names of the items found before. The snapshot test goes through a full Restart, so what it sees
 * afterwards must have come from storage.
 */
#include "../frame/trial.h"
#include "location/state/saveable_item.h"
#include "location/state/state_saver.h"

namespace test {
namespace {

using StateTest = Trial;

TEST_F(StateTest, AResumedPlayRestoresTheTracesOfWhatIsFound) {
  Play(Load(Variant(R"(
    cup: {SaveableItem: [vase.Hide, to_chest.SetFinalState]}, to_chest: {SaveableItemFinalState: vase},
    ring: {SaveableItem: rope.Hide}, boot: {SaveableItem: to_yard.Hide})")),
       {"cup", "boot"});
  EXPECT_FALSE(IsShown("cup") || IsShown("vase") || Find("boot")->IsActive() || Find("to_yard")->IsActive());
  EXPECT_LT(glm::distance(Find("to_chest")->Position(), Find("vase")->Position()), 0.001);
  // The ring was not among the found items, so its action must not have run and the rope is still
  // there.
  EXPECT_TRUE(IsShown("rope") && Find("ring")->IsActive());

  Find("cup")->SetActive(true);
  // Written as a negation, so a screen y below 0 passes, and so would one that is not a number.
  EXPECT_FALSE(Camera::Main()->WorldToScreen(Find("cup")->Position()).y >= 0) << "a puzzle must not bring it back";
}

TEST_F(StateTest, AParentsStatesRunFirstAndOnceButItsOwnObjectStaysToBeFound) {
  const Ref<Node> root = Load(Variant(R"(
    cup: {SaveableItem: {}, children: {
      handle: {SaveableItem: {FindableItem: ring}}, lid: {SaveableItem: {FindableItem: boot}}}})"));
  Texts ran;
  for (const std::string name : {"cup", "cup/handle", "cup/lid"}) {
    // Notes the order in which the states run. Both children's items are found, and each needs the
    // parent's state, which must still run just once and before them.
    Find<SaveableItem>(name)->states.at(0).StateRelatedActions.Add(this, [&ran, name] { ran.push_back(name); });
  }
  Play(root, {"ring", "boot"});
  EXPECT_EQ(ran, (Texts{"cup", "cup/handle", "cup/lid"}));
  Touch("cup");
  EXPECT_TRUE(Find<Findable>("cup")->IsFound());
}

TEST_F(StateTest, ASnapshotIsWrittenAtEachFindAndAppliedToANewPlay) {
  // Two nodes share the name twin under different parents, so a snapshot that went by bare names
  // would mix them up.
  const std::string twins = Variant("hall: {children: {twin: {}}}, study: {children: {twin: {at: [3, 4]}}}");
  const std::string file = "LocationsStateData/School_state.json";
  Play(Load(twins));
  {
    // The saver lives in its own scope, so it is gone before Restart replaces the play it was made
    // for.
    StateSaver saver(loc);
    EXPECT_FALSE(saver.LoadState());
    EXPECT_EQ(machine.storage.Read(file), "");
    Find("hall/twin")->SetActive(false);
    Find("vase")->SetLocalPosition(Vec3(1, 2, 3));
    Find<Renderer>("vase")->SetSorting(SortingLayer::Front, 7);
    // The find is what writes the snapshot, so it has to come after the changes that are to be
    // saved.
    Touch("cup");
  }
  Restart();
  Play(Load(twins));
  StateSaver saver(loc);
  saver.ApplySavedState();
  EXPECT_TRUE(!Find("hall/twin")->IsActive() && Find("study/twin")->IsActive());
  EXPECT_EQ(Find("vase")->LocalPosition(), Vec3(1, 2, 3));
  EXPECT_EQ(Find<Renderer>("vase")->sortingLayer, SortingLayer::Front);
  EXPECT_EQ(Find<Renderer>("vase")->sortingOrder, 7);

  // Cutting the file to 200 characters leaves broken JSON. Loading it must give false and not
  // throw.
  machine.storage.Replace(file, machine.storage.Read(file)->substr(0, 200));
  EXPECT_FALSE(saver.LoadState());
}

}  // namespace
}  // namespace test
