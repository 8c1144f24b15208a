/*
 * Checks five laboratory pieces on their own: the code safe, the loading ring, the framed picture,
 * the plug and the keyboard. The tests lay small scenes written as text, drive a piece by calls or
 * by finger, and look at positions, events and what is open to touch. The safe's events are heard
 * by name, and asking for them also clears them, so each check covers what has happened since the
 * last one.
 */
#include "engine/text/label.h"
#include "story/06_forensic/circular_loading_bar.h"
#include "story/06_forensic/drag_pic.h"
#include "story/06_forensic/keyboard.h"
#include "story/06_forensic/plug_drag.h"
#include "story/06_forensic/safe_digital.h"
#include "support/item_stage.h"

namespace story::forensic {
namespace {

using test::ItemStage;

class SafeTest : public ItemStage {
 public:
  Ref<SafeDigital> Lay(std::string_view settings) {
    // The base's Lay is named in full because this one hides it. Doubled braces come out of fmt as
    // single ones, and the one plain pair takes the settings. The digits lie under display, the
    // node whose scale the wrong-code effect changes.
    ItemStage::Lay(fmt::format(R"(
  safe:
    SafeDigital: {{keyboard: keys, screenDigits: [digit_0, digit_1, digit_2], {}}}
    children:
      display: {{children: {{digit_0: {{size: [1, 1], Label: {{plain: ""}}}}, digit_1: {{size: [1, 1], Label: {{plain: ""}}}},
                            digit_2: {{size: [1, 1], Label: {{plain: ""}}}}}}}}
      keys: {{}})",
                               settings));
    const auto safe = Find<SafeDigital>("safe");
    Listen(safe->OnValidNumberDialed, "valid");
    Listen(safe->OnInvalidFXStarted, "invalid");
    Listen(safe->OnInvalidFXFinished, "cleared");
    return safe;
  }
  void Dial(Ref<SafeDigital> safe, std::string_view digits) {
    // OnKeyClicked takes text, so each digit is made into a string of one character.
    for (const char digit : digits) safe->OnKeyClicked(std::string(1, digit));
  }
  static std::string Display() {
    std::string shown;
    // Read from left to right: the newest digit stands in digit_0 and so comes last. After 196 the
    // labels hold 1, 9 and 6 in this order.
    for (const char* digit : {"digit_2", "digit_1", "digit_0"}) shown += Find<Label>(digit)->Text();
    return shown;
  }
};

TEST_F(SafeTest, ASafeThatChecksItselfWaitsForTheLongestCodeAndClearsAWrongOne) {
  const auto safe = Lay("validValues: ['531', '19624']");
  EXPECT_EQ(safe->MaxValidLength(), 5);
  // As long as 531 but not equal to it; the check holds off until five digits, the length of
  // 19624.
  Dial(safe, "196");
  EXPECT_TRUE(Shows("keys"));
  EXPECT_EQ(Display(), "196");
  EXPECT_TRUE(Heard().empty()) << "a wrong three keeps the keys for two more";

  // Five digits are typed and three fit, so 19621 shows as 621.
  Dial(safe, "21");
  EXPECT_EQ(Display(), "621") << "the last typed stands on the right";
  EXPECT_EQ(Heard(), Names{"invalid"});
  EXPECT_FALSE(Shows("keys"));
  safe->OnKeyClicked("5");
  safe->OnBackspaceClicked();
  EXPECT_EQ(safe->CurrentState(), "19621") << "keys are ignored during the check";
  // Falls within the effect, while the display is smaller than its own size; by 1.3 seconds it is
  // over.
  Wait(0.6);
  EXPECT_LT(Find("display")->LocalScale().x, 0.99);
  Wait(0.7);
  EXPECT_EQ(Heard(), Names{"cleared"});
  EXPECT_EQ(safe->CurrentState(), "");
  EXPECT_EQ(Display(), "");
  EXPECT_FLOAT_EQ(Find("display")->LocalScale().x, 1);
  EXPECT_TRUE(Shows("keys"));

  // A right code is taken at its third digit without waiting for five, though its event comes only
  // after an effect.
  Dial(safe, "531");
  EXPECT_TRUE(Heard().empty());
  Wait(0.4);
  EXPECT_EQ(Heard(), Names{"valid"});
  EXPECT_FALSE(Shows("keys"));
  EXPECT_FALSE(safe->IsProcessing());
}

TEST_F(SafeTest, ACheckCutShortByLeavingIsSeenThroughOnReturnFromTheDisplaysOwnScale) {
  const auto safe = Lay("validValues: ['531', '19624']");
  Dial(safe, "19621");
  Wait(0.3);
  Find("safe")->SetActive(false);
  // Longer than the whole effect takes, so the missing "cleared" shows that the check stands still
  // while the safe is inactive.
  Wait(2);
  EXPECT_TRUE(safe->IsProcessing());
  EXPECT_EQ(Heard(), Names{"invalid"});
  Find("safe")->SetActive(true);
  Wait(1.5);
  EXPECT_FALSE(safe->IsProcessing());
  EXPECT_TRUE(Shows("keys"));
  EXPECT_EQ(safe->CurrentState(), "");
  // The resumed effect must not take a half-shrunk size for the display's own.
  EXPECT_FLOAT_EQ(Find("display")->LocalScale().x, 1);
}

TEST_F(SafeTest, ASafeThatWaitsForConfirmationChecksNothingBefore) {
  // 42 is the beginning of 421, which is allowed here because nothing is checked until the
  // confirm.
  const auto safe = Lay("validValues: ['42', '421'], isAutoCheck: false, useDefaultValidVFX: false");
  Dial(safe, "42");
  // Leaves 4, and the 3 then makes it 43, which is not a valid code.
  safe->OnBackspaceClicked();
  Dial(safe, "3");
  EXPECT_TRUE(Heard().empty());
  safe->ConfirmPassword();
  safe->ConfirmPassword();
  Wait(1.5);
  EXPECT_EQ(Heard(), (Names{"invalid", "cleared"})) << "a confirm during the check is ignored";

  // The effect has already cleared the code, so this backspace meets an empty one and must leave
  // it ready for 42.
  safe->OnBackspaceClicked();
  Dial(safe, "42");
  safe->ConfirmPassword();
  EXPECT_EQ(Heard(), Names{"valid"}) << "without its effect at once";
}

TEST_F(SafeTest, ASafeThatChecksItselfTakesNoCodeThatBeginsAnother) {
  // With a check after each key, 53 would be accepted before the 1 of 531 could be typed, so the
  // pair is refused at loading.
  EXPECT_NE(LoadError(R"(
Safe:
  SafeDigital: {keyboard: ., screenDigits: [digit], validValues: ['53', '531']}
  children: {digit: {size: [1, 1], Label: {plain: ""}}})")
                .find("cannot take 53 and 531"),
            std::string::npos);
  EXPECT_EQ(LoadError(R"(
Safe:
  SafeDigital: {keyboard: ., screenDigits: [digit], validValues: ['53', '531'], isAutoCheck: false}
  children: {digit: {size: [1, 1], Label: {plain: ""}}})"),
            "");
}

class LabPiecesTest : public ItemStage {};

TEST_F(LabPiecesTest, TheSpinnerRingsItsSegmentsAndGoesRoundTwiceBeforeItFinishes) {
  // The segment has to be known before the scene that names it as loadingPartPrefab.
  Load(R"(
Part: {size: [0.2, 0.4], SpriteRenderer: {}}
)");
  Lay(R"(
  spinner:
    active: false
    CircularLoadingBar: {loadingPartPrefab: Part, partCount: 4, innerRadius: 2, totalLoadingTime: 4}
    children: {old: {}})");
  const auto spinner = Find<CircularLoadingBar>("spinner");
  int finishes = 0;
  spinner->OnLoadingFinish.Add(this, [&finishes] { ++finishes; });
  spinner->Show();
  Step();
  EXPECT_FALSE(Find("spinner")->Find("old"));
  ASSERT_EQ(spinner->Parts().size(), 4u);
  // Clockwise from the top at the inner radius of 2, each part turned to match its place: part 1
  // stands at (2, 0) and is turned by -90 degrees.
  const Vec3 expected[]{{0, 2, 0}, {2, 0, 0}, {0, -2, 0}, {-2, 0, 0}};
  for (int i = 0; i < 4; ++i) {
    const Ref<Node> part = spinner->Parts()[i]->node;
    EXPECT_NEAR(glm::distance(part->LocalPosition(), expected[i]), 0, 1e-4) << i;
    EXPECT_NEAR(part->LocalAngle(), -90.0f * i, 1e-3) << i;
  }
  // Gives -1 when no part is dark, and the last one if several are.
  const auto darkOne = [&] {
    int dark = -1;
    for (int i = 0; i < 4; ++i) dark = spinner->Parts()[i]->color == spinner->darkenedColor ? i : dark;
    return dark;
  };
  EXPECT_EQ(darkOne(), 0);
  // Two rounds of four parts in 4 seconds give each part half a second. At 3 seconds six parts
  // have had their turn, and 6 modulo 4 is part 2.
  Wait(0.5);
  EXPECT_EQ(darkOne(), 1);
  Wait(2.5);
  EXPECT_EQ(darkOne(), 2) << "the second round";
  Wait(0.5);
  EXPECT_EQ(darkOne(), 3);
  EXPECT_EQ(finishes, 0);
  Wait(0.55);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(Shows("spinner"));

  spinner->totalLoadingTime = 0;
  spinner->Show();
  Wait(0.12);
  EXPECT_EQ(finishes, 2) << "with no time of its own it takes one step of a tenth";
}

TEST_F(LabPiecesTest, ThePictureStaysInItsFrameAndFreesTheNumberOnlyWhereItIsClear) {
  Lay(R"(
  picture: {size: [2, 2], z: -1, DragPic: {LD: low, RT: high, collectableLD: free_low, collectableRT: free_high,
                                          number_53_collectable: number}}
  number: {use: tap_item, locked: true, size: [1, 1]}
  low: {at: [-1, -1]}
  high: {at: [4, 1]}
  free_low: {at: [3, -1]}
  free_high: {at: [5, 1]})");
  const auto number = Find<ItemDefClick>("number");
  Press({0, 0});
  MoveTo({6, 3});
  EXPECT_TRUE(IsNear("picture", {4, 1})) << "stopped by the frame";
  EXPECT_TRUE(number->IsInteractionEnabled());
  // The picture moves by the finger's step and not to the finger: from its stop at (4, 1), a step
  // of -3.5 brings it to (0.5, 1).
  MoveTo({2.5, 3});
  EXPECT_TRUE(IsNear("picture", {0.5, 1}));
  EXPECT_FALSE(number->IsInteractionEnabled());
  // A step of (2.5, -3) from (0.5, 1) would lead to (3, -2); the frame holds it at (3, -1),
  // exactly the corner of the free area.
  MoveTo({5, 0});
  Release();
  EXPECT_TRUE(IsNear("picture", {3, -1})) << "the edge of the free area counts";
  EXPECT_TRUE(number->IsInteractionEnabled());
}

TEST_F(LabPiecesTest, ThePlugKeepsToItsRectangleAndOnlyItIsCutBySocketMasks) {
  Lay(R"(
  plug: {size: [1, 1], PlugDrag: {blPos: low, trPos: high, plugMasks: [hole], targetTransform: socket,
                                  placingAreaRadius: 0.5, setDestLayer: true}, SpriteRenderer: {}}
  hole: {at: [3, 0], SpriteMask: {size: [1, 1]}}
  socket: {at: [3, 0]}
  low: {at: [-1, -1]}
  high: {at: [3, 1]})");
  const auto plug = Find<PlugDrag>("plug");
  const auto hole = Find<SpriteMask>("hole");
  Press({0, 0});
  EXPECT_EQ(plug->srs->maskInteraction, MaskInteraction::Outside);
  ASSERT_TRUE(hole->range.has_value());
  EXPECT_EQ(hole->range->layer, plug->srs->sortingLayer);
  // From one order below the plug to one above it, in the plug's own layer: this narrow range
  // keeps the hole from cutting pictures in other orders.
  EXPECT_EQ(hole->range->back, plug->srs->sortingOrder - 1);
  EXPECT_EQ(hole->range->front, plug->srs->sortingOrder + 1);
  MoveTo({8, 8});
  EXPECT_TRUE(IsNear("plug", {3, 1})) << "as far as its lead goes";
  MoveTo({-5, -5});
  EXPECT_TRUE(IsNear("plug", {-1, -1}));
  Release();
  Wait(0.6);
  EXPECT_TRUE(IsNear("plug", {0, 0}));
  EXPECT_EQ(hole->range->back, plug->srs->sortingOrder - 1) << "the masks follow it back to its own layer";
  EXPECT_EQ(hole->range->layer, plug->srs->sortingLayer);

  Press({0, 0});
  // The finger ends 1.1 from the socket, beyond the placing radius of 0.5, so it is not the
  // finger's own distance that decides whether the plug is placed.
  MoveTo({3, -1.1f});
  Release();
  Wait(0.6);
  EXPECT_TRUE(plug->IsPlaced());
  EXPECT_TRUE(IsNear("plug", {3, 0}));
}

TEST_F(LabPiecesTest, EachKeyGivesTheCharacterOfItsPlaceInTheMap) {
  Lay(R"(
  keyboard: {Keyboard: {keys: [first, second, third, fourth], clickSound: tap}}
  first: {at: [0, 0], size: [1, 1], ClickCatcher: {}}
  second: {at: [2, 0], size: [1, 1], ClickCatcher: {}}
  third: {at: [4, 0], size: [1, 1], ClickCatcher: {}}
  fourth: {at: [6, 0], size: [1, 1], ClickCatcher: {}})");
  const auto keyboard = Find<Keyboard>("keyboard");
  std::string typed;
  keyboard->OnCharClicked.Add(this, [&typed](char character) { typed += character; });
  keyboard->OnBackClicked.Add(this, [&typed] { typed += '<'; });
  // Places 3, 0 and 2 of the map, counted from zero, give r, q and e.
  for (const char* key : {"fourth", "first", "third"}) Tap(key);
  // The map has a character at place 4, but the keyboard has four keys, 0 to 3. The call gives
  // neither a character nor a click, so the four sounds are the three keys and the backspace.
  keyboard->KeyClicked(4);
  keyboard->BackspaceClicked();
  EXPECT_EQ(typed, "rqe<") << "a key beyond the keyboard's own is ignored";
  EXPECT_EQ(Sounds(), (Names{"tap", "tap", "tap", "tap"}));
  EXPECT_EQ(Keyboard::defaut_keys_maps.size(), 38u);
  EXPECT_EQ(Keyboard::defaut_keys_maps.substr(19, 1), "7");
  EXPECT_EQ(Keyboard::defaut_keys_maps.substr(32, 1), " ");
}

}  // namespace
}  // namespace story::forensic
