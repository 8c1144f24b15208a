/*
 * Plays two keypads, a pocket calculator whose error is a hidden object and a wall safe with a
 * four-digit code. Both fixtures turn a string into touches, one for each character, and read the
 * result from a label. Some tests call the handlers directly, to show that the game refuses input
 * even when it does not come through a key. Sounds hands over what has been heard since it was
 * last asked, so a bare call to it clears the record before a count.
 */
#include <locale>

#include "robbery_stage.h"
#include "story/03_robbery/keypads/calculator.h"
#include "story/03_robbery/keypads/robbery_safe_controller.h"

namespace test {
namespace {

using story::robbery::Calculator;
using story::robbery::RobberySafeController;

/// A language that writes one half as "0,5" and groups thousands with points.
struct DecimalComma : std::numpunct<char> {
  // These three overrides change how streams write and read numbers once the locale holding them
  // is the global one: 1234.5 would come out as "1.234,5".
  char do_decimal_point() const override { return ','; }
  char do_thousands_sep() const override { return '.'; }
  std::string do_grouping() const override { return "\3"; }
};

class RobberyCalculatorTest : public RobberyStage {
 protected:
  void SetUp() override {
    PlayShop();
    Touch("to_calculator");
    SkipTalk();
  }

  /// Presses the keys of a sum such as "5/0=", with "V" for the root, "C" for clear and "O" for on.
  void Press(std::string_view keys) {
    static const std::map<char, std::string> names{
        {'O', "on"},     {'C', "clear"}, {'V', "root"}, {'/', "div"}, {'*', "mul"}, {'-', "sub"}, {'+', "add"},
        {'=', "equals"}, {'.', "point"}, {'0', "k0"},   {'1', "k1"},  {'2', "k2"},  {'3', "k3"},  {'4', "k4"},
        {'5', "k5"},     {'6', "k6"},    {'7', "k7"},   {'8', "k8"},  {'9', "k9"}};
    // A character missing from the map makes at() throw, so a mistyped sum fails loudly and no key
    // is skipped in silence.
    for (const char key : keys) Touch(names.at(key));
  }
  static std::string Display() { return Find<Label>("display")->Text(); }
  static Ref<Calculator> Calc() { return Find<Calculator>("calculator"); }
  static int KeySounds(const Names& sounds) { return static_cast<int>(std::ranges::count(sounds, "calc_key")); }
};

TEST_F(RobberyCalculatorTest, ItWorksOnlyOnceSwitchedOn) {
  // Before "on" the keys neither show nor sound, and the display is empty, not "0".
  Press("5+");
  EXPECT_EQ(Display(), "");
  EXPECT_EQ(KeySounds(Sounds()), 0);
  Press("O");
  EXPECT_EQ(Display(), "0");
  EXPECT_EQ(HintStepOf("calc_error"), 2);
}

TEST_F(RobberyCalculatorTest, ItCalculates) {
  // Sums run left to right, so 7-9*2 is (7-9)*2 = -4. The root works on the number shown: 2-5V
  // shows the root of 5, and equals then takes it from 2. Equals straight after an operator uses
  // the shown number twice, so 5+= gives 10. In binary .1+.2 is slightly more than 0.3, so the
  // display has to round.
  const struct {
    const char* keys;
    const char* shown;
  } sums[]{{"O12+30=", "42"},
           {"O7-9*2=", "-4"},
           {"O1/4=", "0.25"},
           {"O.1+.2=", "0.3"},
           {"O2-5V", "2.23606797749979"},
           {"O2-5V=", "-0.23606797749979"},
           {"O9V+", "3"},
           {"O3*0=", "0"},
           {"O0*5-=", "0"},
           {"O..5", "0.5"},
           {".", "0."},
           {"O5=.", "5."},
           {"O5+=", "10"},
           {"O5+=.", "0."},
           {"O6+*2=", "12"},
           {"O2+3+4=", "9"}};
  for (const auto& [keys, shown] : sums) {
    Press(keys);
    EXPECT_EQ(Display(), shown) << keys;
    // Clear leaves the calculator switched on, which is why the case "." can do without the "O".
    Press("C");
  }
}

TEST_F(RobberyCalculatorTest, ASecondOperatorTakesThePlaceOfTheFirstInSilence) {
  Press("O6+");
  Sounds();
  Press("*");
  EXPECT_EQ(KeySounds(Sounds()), 0);
  Press("2=");
  EXPECT_EQ(Display(), "12");
}

TEST_F(RobberyCalculatorTest, AnErrorShowsTheHiddenObjectUntilCleared) {
  // Both ways into the error: a division by zero, and the root of a negative number, here 2-5 =
  // -3.
  for (const char* keys : {"O5/0=", "O2-5=V"}) {
    Press(keys);
    EXPECT_TRUE(Calc()->HasError()) << keys;
    EXPECT_EQ(Display(), "");
    EXPECT_TRUE(Shows("calc_error"));
    EXPECT_TRUE(TakesTouches("calc_error"));
    EXPECT_EQ(std::ranges::count(Sounds(), "calc_error_buzz"), 1);

    // The handlers are called directly, so it is the calculator that has to ignore them while it
    // shows an error, whatever state its keys are in.
    Calc()->OnNumberButton("7");
    Calc()->OnPointButton();
    Calc()->OnOperatorButton("+");
    Calc()->OnEqualsButton();
    EXPECT_EQ(Display(), "") << "only clear leaves the error";
    EXPECT_TRUE(Sounds().empty());

    Press("C");
    EXPECT_EQ(Display(), "0");
    EXPECT_FALSE(Shows("calc_error"));
  }
}

TEST_F(RobberyCalculatorTest, FindingTheErrorEndsTheGame) {
  Press("O5/0=");
  Touch("calc_error");
  EXPECT_TRUE(Find<Findable>("calc_error")->IsFound());
  EXPECT_FALSE(Shows("calculator/skip_button"));
}

TEST_F(RobberyCalculatorTest, NumbersKeepTheirPointInALanguageWithADecimalComma) {
  // The locale owns the new facet and deletes it. The global locale belongs to the whole process,
  // so the old one is put back at the end for the tests that follow.
  const std::locale before = std::locale::global(std::locale(std::locale::classic(), new DecimalComma));
  EXPECT_EQ(Calculator::FormatNumber(1234.5), "1234.5");
  EXPECT_EQ(Calculator::ParseNumber("0.5"), 0.5);
  EXPECT_EQ(Calculator::ParseNumber("0,5"), std::nullopt);
  Press("O0.5+0.25=");
  EXPECT_EQ(Display(), "0.75");
  // 0.75*2 gives 1.5, and a point after a result starts a new number, hence "0." and not "1.5".
  // The same holds after a root. A second point within one number is ignored.
  Press("*2=.");
  EXPECT_EQ(Display(), "0.");
  Press("C2V.");
  EXPECT_EQ(Display(), "0.") << "a result is never typed on";
  Press("C1.5.");
  EXPECT_EQ(Display(), "1.5");
  std::locale::global(before);
}

TEST_F(RobberyCalculatorTest, APaidSkipPressesItsWayToTheErrorAndHoldsTheWayOut) {
  // The skip begins with a sum half typed, so this also shows that leftover input does not lead
  // the replay astray.
  Press("O12+");
  Touch("calculator/skip_button");
  Wait(0.5);
  EXPECT_FALSE(CanTouch("calculator/close_button")) << "the replay must not be cut short";
  EXPECT_FALSE(CanTouch("k7"));
  // The replay presses real keys one after another, so the error takes time to come. The hidden
  // object is given a further 0.6 s before it has to take touches.
  ASSERT_TRUE(WaitUntil([] { return Calc()->HasError(); }, 5));
  Wait(0.6);
  EXPECT_TRUE(CanTouch("calc_error"));
  EXPECT_FALSE(Find<Collider>("k7")->IsEnabled()) << "the keys stay off after a skip";
  Touch("calc_error");
  EXPECT_TRUE(Find<Findable>("calc_error")->IsFound());
}

TEST_F(RobberyCalculatorTest, ASkipAfterAnErrorOfThePlayersOwnEndsInTheErrorAgain) {
  Press("O5/0=");
  Touch("calculator/skip_button");
  EXPECT_FALSE(Calc()->HasError()) << "the replay starts from a clear display";
  EXPECT_EQ(Display(), "0");
  ASSERT_TRUE(WaitUntil([] { return Calc()->HasError(); }, 5));
  Wait(0.6);
  Touch("calc_error");
  EXPECT_TRUE(Find<Findable>("calc_error")->IsFound());
}

class RobberySafeTest : public RobberyStage {
 protected:
  // The safe hangs in the back room, so the way leads through the shop, and each stop has a remark
  // to tap away before the next touch can land.
  void SetUp() override {
    Play("Robbery");
    Go("to_shop");
    SkipTalk();
    Go("to_back");
    SkipTalk();
    Touch("to_safe");
    SkipTalk();
  }
  void Type(std::string_view keys) {
    for (const char key : keys) Touch(key == 'C' ? "s_clear" : key == 'E' ? "s_enter" : fmt::format("s{}", key));
  }
  static std::string Display() { return Find<Label>("safe_display")->Text(); }
  static Ref<RobberySafeController> Safe() { return Find<RobberySafeController>("safe"); }
  // Both halves are needed: the open door must be shown and the shut one hidden, so a picture with
  // two doors does not pass.
  static bool IsOpen() { return Shows("door_open") && !Shows("door_shut"); }
};

TEST_F(RobberySafeTest, ItTakesFourDigitsAndLosesOneAtATime) {
  int wrong = 0;
  Safe()->OnWrongCode.Add(this, [&] { ++wrong; });
  EXPECT_EQ(Display(), "----");
  Type("12345");
  EXPECT_EQ(Display(), "1234");
  Type("E");
  EXPECT_EQ(Display(), "1234");
  EXPECT_FALSE(IsOpen());
  EXPECT_EQ(wrong, 1) << "a wrong code gets an answer";
  const Names heard = Sounds();
  EXPECT_EQ(std::ranges::count(heard, "wrong"), 1);
  // Four digits and enter make five clicks; the fifth digit is silent. The wrong code stays on the
  // display, so clear takes off its last digit first.
  EXPECT_EQ(std::ranges::count(heard, "keypad"), 5) << "the fifth digit is not taken";
  SkipTalk();
  Type("CC");
  EXPECT_EQ(Display(), "12--");
  Type("CCC");
  EXPECT_EQ(Display(), "----");
  // Clear sounds even with nothing left to remove: of the five presses four took a digit off, and
  // the last found the input empty.
  EXPECT_EQ(std::ranges::count(Sounds(), "keypad"), 5);
}

TEST_F(RobberySafeTest, TheTillsTakingsOpenItAndEndTheGame) {
  int opened = 0;
  Safe()->OnSafeOpened.Add(this, [&] { ++opened; });
  Type("8065");
  EXPECT_FALSE(IsOpen());
  Type("E");
  EXPECT_TRUE(IsOpen());
  EXPECT_FALSE(Find<SpriteRenderer>("wall_safe_shut")->IsEnabled());
  EXPECT_TRUE(Find<SpriteRenderer>("wall_safe_open")->IsEnabled());
  // Enter on an open safe must neither report the opening again nor count as a wrong code.
  Type("E");
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(std::ranges::count(Sounds(), "wrong"), 0) << "an open safe is not wrong";
  Wait(0.5);
  EXPECT_FALSE(Shows("safe/restart_button"));
  EXPECT_FALSE(Shows("safe/skip_button"));
  Touch("cash_box");
  EXPECT_TRUE(Find<Findable>("cash_box")->IsFound());
}

TEST_F(RobberySafeTest, RestartShutsItAndClearsTheInput) {
  Type("12");
  Touch("safe/restart_button");
  EXPECT_EQ(Display(), "----");
  Safe()->OnRestartClicked();
  EXPECT_FALSE(IsOpen());
}

TEST_F(RobberySafeTest, APaidSkipClearsWhatIsTypedAndTypesTheCode) {
  Type("97");
  Touch("safe/skip_button");
  EXPECT_EQ(Display(), "----");
  // The replay types a digit about every 0.7 s, so after 1.55 s two of the four are in.
  Wait(0.15 + 0.7 * 2);
  EXPECT_EQ(Display(), "80--");
  EXPECT_FALSE(CanTouch("safe/close_button")) << "the replay must not be cut short";
  ASSERT_TRUE(WaitUntil(IsOpen, 3));
  EXPECT_FALSE(Find<Collider>("s1")->IsEnabled());
  Touch("cash_box");
  EXPECT_TRUE(Find<Findable>("cash_box")->IsFound());
}

TEST_F(RobberySafeTest, ASkipAfterAWrongCodeOpensItWithoutAnotherRebuke) {
  Type("1234E");
  Wait(0.3);
  ASSERT_TRUE(IsTalking());
  EXPECT_FALSE(CanTouch("safe/skip_button")) << "the line is heard out first";
  SkipTalk();
  Touch("safe/skip_button");
  ASSERT_TRUE(WaitUntil(IsOpen, 6));
  EXPECT_EQ(Display(), "8065");
  // Sounds has not been called before in this test, so the count covers it from the start: one for
  // the player's own 1234 and none for the replay.
  EXPECT_EQ(std::ranges::count(Sounds(), "wrong"), 1) << "the replay's own code is not wrong";
  Touch("cash_box");
  EXPECT_TRUE(Find<Findable>("cash_box")->IsFound());
}

}  // namespace
}  // namespace test
