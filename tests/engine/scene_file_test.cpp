/*
 * Loads small scene texts and checks the objects, references, events and error messages that come
 * out of them. Crate and Coffer are components made for these tests: Describe tells the loader
 * which fields, handlers, conditions and checks a scene may name. The tests then follow templates,
 * names and calls from the text to live objects, including clones and reparented nodes. Mistakes
 * must name their line and culprit and leave the world empty.
 */
#include "engine/script.h"
#include "support/stage.h"

namespace test {
namespace {

enum class Wood { Oak, Pine };
ENUM_NAMES(Wood, Oak, Pine)

class Crate : public Behaviour {
 public:
  static void Describe(Type<Crate>& type) {
    // The shorthand lets a scene write "Crate: Pine" in place of "Crate: {wood: Pine}".
    type.Shorthand("wood").Field("wood", &Crate::wood).Field("nails", &Crate::nails).Field("lid", &Crate::lid);
    type.Field("other", &Crate::other).Field("paint", &Crate::paint).Field("when", &Crate::when);
    type.Field("opened", &Crate::opened).Field("counted", &Crate::counted);
    type.Handler("Nail", &Crate::Nail).Bool("IsNailed", [](Crate& self) { return self.nails > 0; });
    // The check runs on the filled component, so 99 nails pass and 100 are refused.
    type.Check([](Crate& self) { Require(self.nails < 100, "too many nails"); });
  }
  void Nail(int count) { nails += count; }

  Wood wood = Wood::Oak;
  int nails = 0;
  Color paint;
  Ref<Node> lid;
  Ref<Crate> other;
  Condition when;
  Event<> opened;
  Event<int> counted;
};
REGISTER_COMPONENT(Crate);

class Coffer : public Crate {
 public:
  // A coffer can be used wherever a Crate is looked up. Its gold must be given, and the Collider
  // it needs is added without the scene naming one.
  static void Describe(Type<Coffer>& type) { type.Base<Crate>().Required("gold", &Coffer::gold).Needs<Collider>(); }
  int gold = 0;
};
REGISTER_COMPONENT(Coffer);

using SceneFile = Stage;

TEST_F(SceneFile, TemplatesMergeTakeParametersAndGiveWayToDerivedComponents) {
  // The rich crate takes nails 2 and, through tall_crate, height 3 in place of 1. Its Coffer takes
  // over the template's Crate settings instead of standing beside a second Crate. "opened+" adds a
  // call to the inherited list where a plain "opened" would replace it.
  Load(R"(
room:
  children:
    plain: {use: crate, nails: 1, children: {hinge: ~}}
    rich:
      use: tall_crate
      nails: 2
      Coffer: {gold: 010, opened+: [Crate.Nail(10)]}
      children: {hinge: {tag: brass}}
crate:
  params: {nails: ~, height: 1}
  Crate: {wood: Pine, nails: $nails, lid: $name_lid, opened: lid.Hide}
  children: {lid: {at: [0, $height], children: {hinge: {}, $name_lid: {}}}}
tall_crate: {use: crate, height: 3}
)");
  const Ref<Coffer> rich = Find<Coffer>("rich");
  EXPECT_EQ(rich->node->GetAllInChildren<Crate>().size(), 1u);
  EXPECT_TRUE(rich->node->Get<Collider>());
  EXPECT_EQ(rich->wood, Wood::Pine);
  // A leading zero does not mean octal: 010 is ten, not eight.
  EXPECT_EQ(rich->gold, 10);
  // $name stands for the object using the template, here rich, so the part is called rich_lid.
  EXPECT_EQ(rich->lid->Path(), "room/rich/lid/rich_lid");
  EXPECT_EQ(Find("rich/lid")->Position().y, 3);
  EXPECT_EQ(Find("rich/hinge")->tag, "brass");
  EXPECT_FALSE(World::Find("plain/hinge"));

  rich->opened.Invoke();
  // Both calls ran: Nail(10) took 2 to 12, and the inherited lid.Hide is checked next.
  EXPECT_EQ(rich->nails, 12);
  EXPECT_FALSE(Find("rich/lid")->IsActive());
  EXPECT_TRUE(Find("plain/lid")->IsActive());
}

// A name made from `$name` is looked up from where the object is named, also when a template between them says
// things of its own: each location has its own `gem_part`, and the shared templates have none.
TEST_F(SceneFile, ANameMadeOfTheObjectsNameIsLookedUpWhereTheObjectIsNamed) {
  const std::map<std::string, std::string> files = {
      {"kit/test_kit.scene.yaml",
       "marked: {params: {part: $name_part}, children: {inner: {use: $part}}}\nprize_like: {use: marked, active: "
       "false}"},
      {"locations/test_a/a.scene.yaml", "RoomA: {children: {gem: {use: prize_like}}}\ngem_part: {tag: a}"},
      {"locations/test_b/b.scene.yaml", "gem_part: {tag: b}"}};
  for (const auto& [path, text] : files) {
    // The text must be in place before ReadYaml asks for the path. Its top-level keys are then
    // registered as objects, so that templates in other files can use them.
    machine.extraFiles[path] = text;
    for (const auto& entry : Content::ReadYaml(path).Entries()) {
      Content::Get().Add(ContentKind::Object, {entry.key.Text(), path});
    }
  }
  const Ref<Node> room = Instantiate(Template::Named("RoomA"));
  // The name passes through prize_like and marked but is still made from gem, giving gem_part.
  // Both locations define one, and the one beside RoomA must win.
  EXPECT_EQ(room->Find("gem/inner")->tag, "a");
  EXPECT_FALSE(room->Find("gem")->IsActive());
}

TEST_F(SceneFile, CallsPassTheEventsArgumentAndConditionsFollowTheirObject) {
  Load("room: {children: {a: {Crate: {counted: b.Nail, when: not b.IsNailed}}, b: {Crate: Pine}}}");
  const Ref<Crate> a = Find<Crate>("a");
  EXPECT_TRUE(a->when.Holds());
  // The scene writes b.Nail without an argument, so the event's own 4 is handed on. That nails b,
  // and the negated condition on a stops holding.
  a->counted.Invoke(4);
  EXPECT_EQ(Find<Crate>("b")->nails, 4);
  EXPECT_FALSE(a->when.Holds());
}

TEST_F(SceneFile, ACloneRefersToItsOwnPartsAndToTheOriginalsNeighbours) {
  Load("room: {children: {a: {Crate: {lid: lid, other: b}, children: {lid: {}}}, b: {Crate: {}}}}");
  const Ref<Crate> copy = Clone(Find("a"), World::Create("elsewhere"))->Get<Crate>();
  // A reference to a part inside the copied object moves to the copy's part, while one to a
  // neighbour outside it still points at the original neighbour.
  EXPECT_EQ(copy->lid->Path(), "elsewhere/a/lid");
  EXPECT_EQ(copy->other, Find<Crate>("b"));
}

TEST_F(SceneFile, AMistakeIsReportedWithLineAndNameAndLeavesNothingBehind) {
  // Some cases are mistakes just because of their surroundings: Crate.Nail needs a number and
  // opened has none to pass, and x is found twice below the thing. In "Oak, please" the comma
  // starts a new key. An empty name matches any message, so the alias case checks the line alone.
  const std::pair<const char*, const char*> cases[] = {
      {"Crat: {}", "Crat"},
      {"Crate: {nail: 1}", "nail"},
      {"Crate: {nails: 1.5}", "1.5"},
      {"Crate: {nails: 1, nails: 2}", "nails"},
      {"Crate: {nails: 100}", "too many nails"},
      {"Crate: {paint: red}", "red"},
      {"Crate: {wood: Oak, please}", "please"},
      {"Crate: Ash", "Ash"},
      {"Crate: {lid: ghost}", "ghost"},
      {"Crate: {other: room}", "Crate"},
      {"Crate: {opened: Crate.Burn}", "Burn"},
      {"Crate: {opened: Crate.Nail}", "Nail"},
      {"Crate: {when: room.IsDark}", "IsDark"},
      {"Crate: {lid: x}, children: {a: {children: {x: {}}}, b: {children: {x: {}}}}", "several"},
      {"Coffer: {}", "gold"},
      {"use: barrel", "barrel"},
      {"use: room", "uses itself"},
      {"art: nowhere.svg", "nowhere"},
      {"colour: 1", "colour"},
      {"at: *alias", ""},
  };
  for (const auto& [fields, name] : cases) {
    // Doubled braces come out as single ones. The fields land on the second line of the text,
    // hence the ":2:" expected in each message.
    const std::string error = LoadError(fmt::format("room:\n  {{children: {{thing: {{{}}}}}}}", fields));
    EXPECT_NE(error.find("test.scene.yaml:2: "), std::string::npos) << fields << " gave " << error;
    EXPECT_NE(error.find(name), std::string::npos) << fields << " gave " << error;
    EXPECT_TRUE(World::Roots().empty()) << fields;
  }
}

TEST_F(SceneFile, ReparentingKeepsTheWorldPoseUnderAMirroredFlatParent) {
  // A z scale of 0 leaves the parent's matrix without an inverse, so the local pose cannot come
  // from simply inverting it. The x and y scales are equal in size, so the mirroring adds no shear
  // and the old pose can be kept exactly.
  Load("room: {children: {mirror: {at: [3, 1], angle: 30, scale: [-2, 2, 0]}, thing: {at: [1, 2], z: -1, angle: 10}}}");
  const Ref<Node> thing = Find("thing");
  const Vec2 tip = thing->LocalToWorld(Vec2(1, 1));
  thing->SetParent(Find("mirror"));
  EXPECT_LT(glm::distance(thing->LocalToWorld(Vec2(1, 1)), tip), 1e-4f);
  EXPECT_NEAR(thing->Angle(), 10, 1e-4f);
}

}  // namespace
}  // namespace test
