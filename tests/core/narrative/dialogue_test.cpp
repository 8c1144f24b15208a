/*
 * Plays spoken lines in a loaded scene and checks what can be seen and heard of them: the words
 * shown, the portrait's pose, the music volume and how often close callbacks run. The fixture
 * loads the cameras first, then a stage with the panels and a speech cloud, and drives both
 * through one Show helper. Tests open a line, let time pass, tap, and read the outcome from
 * whichever label and rig are running. The parameterised tests repeat this for each place, the
 * cloud being the one without a portrait.
 */
#include "core/camera/camera_provider.h"
#include "core/config/global_resources_store.h"
#include "core/narrative/location_text.h"
#include "core/narrative/narrative_provider.h"
#include "core/sound/sound_manager.h"
#include "engine/rig/rig.h"
#include "engine/text/label.h"
#include "engine/text/locale.h"
#include "support/stage.h"

namespace test {
namespace {

using namespace core;
using Texts = std::vector<std::string>;

constexpr const char* kScene = R"(
scene:
  children:
    camera: {z: -40, Camera: {}}
    interface_camera: {z: -40, Camera: {isInterface: true}}
)";
constexpr const char* kStage = R"(
stage:
  children:
    panels: {use: NarrativePanels}
    cloud: {use: speech_cloud, tail: RightDown, at: [1, 3], size: [7.6, 3]}
)";

// Typed as the first page when joined with the second. The colour tag must never show up among the
// visible words, so tests compare with the same sentence without it.
const std::string kFirstPage = "¿Qué habrá sido de mi <color=#a82a35>cartera</color>, señora Muñoz?";
const std::string kSecondPage = "La dejé aquí <b>anoche</b>, junto a la máquina de escribir.";
const std::string kLongLine = kFirstPage + " " + kSecondPage + " Treinta años en Larkmoor, y jamás había perdido nada.";
/// Too long for a cloud even in its smallest words.
const std::string kVeryLongLine =
    kLongLine +
    " Ni un botón, ni un sello, ni una llave. Y ahora esto, la víspera de la feria, con medio pueblo dormido.";

/// Every place where a line can be shown.
enum class Place { Monolog, DialogLeft, DialogRight, Cloud };
ENUM_NAMES(Place, Monolog, DialogLeft, DialogRight, Cloud)

class Dialogue : public Stage {
 public:
  // The order matters: the cameras exist only once the scene is loaded, and the cloud and panels
  // only once the stage is. The music is started so that tests can watch its volume drop from 1 to
  // 0.2 while a line is open.
  Dialogue() {
    Load(kScene);
    World::SceneServices().BindInstance(resources);
    World::SceneServices().BindInstance(cameras.emplace(Camera::Main(), Camera::Interface()));
    stage = Load(kStage);
    cloud = Find<NarrativeCloud>("cloud");
    provider.emplace(*Find("panels")).SetSkin(CharacterSkin::SheriffDefault);
    sound.PlayLocationBgMusic({AudioClip::Named("menu_theme")});
    Step();
  }

  static Narrative Voiced(std::string message) { return {message, SoundInfo{AudioClip::Named("intro_theme")}}; }

  void Show(Place place, Narrative line, Action onClosed) {
    if (place == Place::Cloud) return cloud->Show(line, onClosed);
    if (place == Place::Monolog) return provider->ShowMonolog(line, onClosed);
    provider->ShowDialog(line, place == Place::DialogLeft, onClosed);
  }
  Action CountClose() {
    return {this, [this] { ++closed; }};
  }
  // The short wait lets the tap take effect before anything is checked. It also means that two
  // calls in a row are two separate taps.
  void TapAnywhere() {
    Tap(Vec2(-3, 7));
    Wait(0.1);
  }

  /// The one of its kind that can be seen, if any.
  template <class T>
  Ref<T> Showing() const {
    // Gathers the whole stage and drops what is not running, so a closed panel's label does not
    // count. More than one left over fails the test, which is why Words and Pose can speak of a
    // single label and a single portrait.
    auto all = stage->GetAllInChildren<T>();
    std::erase_if(all, [](const auto& component) { return !component->IsRunning(); });
    EXPECT_LE(all.size(), 1u);
    return all.empty() ? Ref<T>() : all.front();
  }
  std::string Words() const { return Showing<Label>() ? Showing<Label>()->VisibleText() : "(closed)"; }
  std::string Pose() const { return Showing<Rig>() ? std::string(Showing<Rig>()->AnimationName()) : "(gone)"; }
  float MusicVolume() const { return sound.LocationMusicAudioSource()->Volume(); }
  // Needs an open line. A character's box is relative to the text node, so the node's local
  // position is added to bring its centre into the parent's space, where the parent's box serves
  // as the window the text scrolls in.
  bool IsInView(int character) const {
    const Ref<Node> text = Showing<Label>()->node;
    return text->Parent()->box.Contains(Showing<Label>()->CharacterBox(character).Centre() +
                                        Vec2(text->LocalPosition()));
  }

  SoundManager sound;
  GlobalResourcesStore resources;
  // Optional because they can be built only after the scene and stage are loaded. Members are
  // destroyed in reverse order, so the provider goes before the cameras, resources and sound
  // declared above it.
  std::optional<CameraProvider> cameras;
  std::optional<NarrativeProvider> provider;
  Ref<Node> stage;
  Ref<NarrativeCloud> cloud;
  int closed = 0;
};

class DialogueIn : public Dialogue, public testing::WithParamInterface<Place> {
 public:
  bool HasPortrait() const { return GetParam() != Place::Cloud; }
};
INSTANTIATE_TEST_SUITE_P(Places, DialogueIn, testing::ValuesIn(EnumValues<Place>()),
                         [](const auto& info) { return EnumName(info.param); });

// Takes three taps: the first completes the page being typed, the second turns to the next page,
// the third closes. The callback must not run before the last of them.
TEST_P(DialogueIn, ALongTaggedLineTypesPagesAndCloses) {
  Show(GetParam(), {kFirstPage + " " + kSecondPage}, CountClose());
  EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
  const std::string first = "¿Qué habrá sido de mi cartera, señora Muñoz?";
  for (int frame = 0; frame < 150; ++frame) {
    Step();
    // A prefix check on every frame catches a tag that leaks into view even for one frame.
    ASSERT_TRUE(first.starts_with(Words())) << Words();
  }
  EXPECT_NE(Words(), first);
  EXPECT_GT(Showing<Label>()->node->WorldScale().x, 0);
  if (HasPortrait()) {
    EXPECT_EQ(Pose(), "talk");
    // Only the right-hand dialog puts the portrait at a positive x; the monolog and the left-hand
    // dialog must not.
    EXPECT_EQ(Showing<Rig>()->node->Position().x > 0, GetParam() == Place::DialogRight);
  }

  TapAnywhere();
  EXPECT_EQ(Words(), first);
  EXPECT_EQ(Pose(), HasPortrait() ? "idle" : "(gone)");

  TapAnywhere();
  Wait(5);
  EXPECT_EQ(Words(), "La dejé aquí anoche, junto a la máquina de escribir.");
  EXPECT_FALSE(Showing<Label>()->Overflows());
  EXPECT_EQ(closed, 0);

  TapAnywhere();
  EXPECT_EQ(closed, 1);
  EXPECT_EQ(Words() + Pose(), "(closed)(gone)");
  EXPECT_FLOAT_EQ(MusicVolume(), 1);
}

// A voiced line has no pages: it scrolls to keep up with its reveal, and once all is shown a
// single tap closes it.
TEST_P(DialogueIn, AVoicedLineFollowsItsRevealAndClosesOnOneTap) {
  Show(GetParam(), Voiced(kVeryLongLine), CountClose());
  const Ref<Label> text = Showing<Label>();
  const float top = text->node->LocalPosition().y;
  Wait(1.05);
  EXPECT_EQ(Words(), "¿Qué habrá ");  // The slowest pace, for the clip is long.
  // A negative visibleCount means that the whole text is shown; while the reveal is running it is
  // zero or more.
  ASSERT_TRUE(WaitUntil([&] { return text->visibleCount < 0; }));
  Wait(0.3);
  EXPECT_TRUE(IsInView(text->CharacterCount() - 1));
  EXPECT_FALSE(IsInView(0));
  // The distance scrolled, divided by the height of one character box, must be a whole number, so
  // that the text comes to rest on a line and not across one.
  const float lines = (text->node->LocalPosition().y - top) / text->CharacterBox(0).Size().y;
  EXPECT_NEAR(lines, std::round(lines), 0.01);
  EXPECT_EQ(Pose(), HasPortrait() ? "idle" : "(gone)");

  TapAnywhere();
  EXPECT_EQ(closed, 1);

  Show(GetParam(), Voiced("Sí."), CountClose());
  // The same label is used again, so the scroll left by the long line has to be undone before the
  // short one is shown.
  EXPECT_EQ(text->node->LocalPosition().y, top);
}

// Dragging up by 1 moves the text by 1. Dragging down by 3 then goes only as far as the starting
// place, because the text cannot be pulled below its top. After a drag the text stays where the
// reader put it.
TEST_P(DialogueIn, AVoicedLineCanBeDraggedAndSkipped) {
  Show(GetParam(), Voiced(kVeryLongLine), CountClose());
  Wait(0.6);
  const Ref<Label> text = Showing<Label>();
  const Vec2 start = text->node->Position();
  Drag(start, start + Vec2(0, 1));
  EXPECT_NEAR(text->node->Position().y, start.y + 1, 0.02);
  Drag(start, start - Vec2(0, 3));
  Wait(14);
  EXPECT_GE(text->visibleCount, 0) << "a drag is not a tap";
  EXPECT_NEAR(text->node->Position().y, start.y, 1e-3) << "it has stopped following";

  // With the reveal still running, the first tap shows everything and jumps to the end; only the
  // second closes.
  Tap(start);
  Wait(0.3);
  EXPECT_TRUE(Words().ends_with("dormido."));
  EXPECT_TRUE(IsInView(text->CharacterCount() - 1));
  EXPECT_EQ(closed, 0);
  Tap(start);
  EXPECT_EQ(closed, 1);
}

// This line is shorter than the one used for scrolling, so smaller words are enough: the first and
// last characters must both be in view at the end.
TEST_F(Dialogue, AVoicedLineInACloudShrinksToBeShownWholeBeforeItScrolls) {
  Show(Place::Cloud, Voiced(kLongLine), CountClose());
  const Ref<Label> text = Showing<Label>();
  ASSERT_TRUE(WaitUntil([&] { return text->visibleCount < 0; }));
  Wait(0.3);
  EXPECT_TRUE(IsInView(0)) << "Its beginning is still there to be read";
  EXPECT_TRUE(IsInView(text->CharacterCount() - 1));
}

// The callback opens a line while the previous one is still closing. The closing must not then
// take away the new line's portrait or bring the music back to full volume.
TEST_P(DialogueIn, ACloseCallbackMayShowTheNextLine) {
  for (const Narrative& line : {Narrative{"Otra."}, Voiced("Otra.")}) {
    closed = 0;
    Show(GetParam(), line, {this, [&] { Show(GetParam(), line, CountClose()); }});
    Wait(1.5);
    TapAnywhere();
    EXPECT_EQ(Pose() != "(gone)", HasPortrait());
    Wait(1.5);
    EXPECT_EQ(Words(), "Otra.");
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
    TapAnywhere();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(Words(), "(closed)");
  }
}

// Replacing an open line neither runs nor loses its callback: the count stays 0 until the tap that
// closes the second line, then becomes 2.
TEST_P(DialogueIn, ALineShownOverAnotherRunsBothCallbacksOnce) {
  for (const Narrative& line : {Narrative{"Otra."}, Voiced("Otra.")}) {
    closed = 0;
    Show(GetParam(), line, CountClose());
    Wait(0.2);
    Show(GetParam(), line, CountClose());
    Wait(1.5);
    EXPECT_EQ(closed, 0);
    TapAnywhere();
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(Words() + Pose(), "(closed)(gone)");
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
  }
}

TEST_P(DialogueIn, AnEmptyLineClosesByItself) {
  Show(GetParam(), {""}, CountClose());
  Wait(0.5);
  EXPECT_EQ(closed, 1);
}

// The first tap comes right after the panel opens and must leave the portrait talking. Half a
// second later taps count again, so two of them finish and close the line before the cloud is
// tried.
TEST_F(Dialogue, APanelIgnoresTapsAtFirstAndACloudWhileSwitchedOff) {
  provider->ShowMonolog(Voiced(kFirstPage));
  TapAnywhere();
  EXPECT_EQ(Pose(), "talk");
  Wait(0.5);
  TapAnywhere();
  TapAnywhere();

  cloud->Show({"Hola."}, CountClose());
  cloud->EnableInteraction(false);
  Wait(1);
  TapAnywhere();
  EXPECT_EQ(closed, 0);
  // Switching off interaction stops taps only; closing from code still works and runs the
  // callback.
  cloud->CloseNarrative();
  EXPECT_EQ(closed, 1);
}

// A monolog and a dialog are open together but share one portrait and one lowered music volume, so
// these may be released only when no line is left. Words is not used here, as it expects a single
// running label.
TEST_F(Dialogue, WithBothPanelsOpenThePortraitAndTheQuietLastUntilTheSecondCloses) {
  StartRoutine(provider->ShowMonologWaitForClose({"Una."}, CountClose()));
  provider->ShowDialog(Voiced("Otra."), false, CountClose());
  Wait(1.5);
  for (const bool isOpen : {true, false}) {
    TapAnywhere();
    EXPECT_EQ(provider->IsLineOpen(), isOpen);
    EXPECT_EQ(Pose() != "(gone)", isOpen);
    EXPECT_FLOAT_EQ(MusicVolume(), isOpen ? 0.2f : 1);
  }
  EXPECT_EQ(closed, 2);
}

TEST_F(Dialogue, ClosingTheOpenLineReleasesItsWaiterAndTheMusic) {
  for (const Narrative& line : {Narrative{kLongLine}, Voiced(kLongLine)}) {
    const RoutineHandle waiter = StartRoutine(provider->ShowCurrentNarrativeWaiting(line, true));
    Wait(1);
    provider->CloseOpenLine();
    // Gives the waiting routine frames in which to notice that its line has closed and finish.
    Step(2);
    EXPECT_FALSE(waiter.IsRunning());
    EXPECT_EQ(Words() + Pose(), "(closed)(gone)");
    EXPECT_FLOAT_EQ(MusicVolume(), 1);
  }
}

// Odd turns go to the cloud and even ones to the panel, whether voiced or not. The music must stay
// low through the changes of speaker.
TEST_F(Dialogue, AConversationTakesTurnsBetweenCloudAndPanel) {
  provider->SetSkin(CharacterSkin::DalvoDefault);
  StartRoutine(provider->MakeConversation(cloud, false, CountClose(), {{"1"}, Voiced("2"), Voiced("3"), {"4"}}));
  Texts turns;
  // The limit of five turns ends the loop even if the conversation never closes.
  while (closed == 0 && turns.size() < 5) {
    Wait(1);
    const Ref<Rig> portrait = Showing<Rig>();
    turns.push_back(Words() + " " + (portrait ? portrait->node->Parent()->name : "cloud"));
    EXPECT_FLOAT_EQ(MusicVolume(), 0.2f);
    TapAnywhere();
  }
  EXPECT_EQ(turns, (Texts{"1 cloud", "2 dalvo_portrait", "3 cloud", "4 dalvo_portrait"}));
  EXPECT_TRUE(Find("voiced_body/RightDown")->IsActive());
  EXPECT_FALSE(Find("voiced_body/LeftDown")->IsActive());
  EXPECT_FLOAT_EQ(MusicVolume(), 1);
}

TEST_F(Dialogue, ALineBeforeAnySkinIsABrokenSetUp) {
  // Building the provider afresh discards the skin that the fixture had set.
  provider.emplace(*Find("panels")).ShowMonolog(Voiced("Hm."));
  EXPECT_EQ(TakeErrors(), Texts{"Character skin is not set"});
}

TEST_F(Dialogue, ATextIsVoicedOnlyWhileVoiceOverIsOn) {
  const LocationText text(LocalizedString::Named("voicedSample"));
  EXPECT_TRUE(LocationTextExtensions::ConvertToNarrative(text).VoiceOver);
  sound.SetVoiceOverOn(false);
  // The language is chosen after the text was made, so the words must be looked up at conversion.
  Locale::Select("es");
  const Narrative line = LocationTextExtensions::ConvertToNarrative(text);
  EXPECT_FALSE(line.VoiceOver);
  EXPECT_EQ(line.Message, "Buenas tardes.");
}

}  // namespace
}  // namespace test
