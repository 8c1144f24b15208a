/*
 * Taps through ready-made interface pieces on a stage and checks their layout, clicks and sounds.
 */
#include "core/sound/sound_manager.h"
#include "support/interface.h"

namespace test {
namespace {

using Kit = Stage;

TEST_F(Kit, ADialogGrowsAroundItsWordsAndItsButtonsSound) {
  // Kept alive through the taps, whose sounds are counted below.
  core::SoundManager sounds;
  int played = 0;
  Audio::Get().OnPlayed.Add(this, [&](auto&&...) { ++played; });
  const auto dialog = Load(R"(
Note:
  use: ui_dialog
  title: {en: "Note", es: "Nota"}
  close: Note.Hide
  children:
    panel:
      children:
        words: {use: ui_paragraph, text: {en: "Short.", es: "Corto."}}
        sound: {use: ui_toggle}
)");
  const float height = Find<Rect>("panel")->Height();
  Find<Label>("words")->SetText("One line\nand another\nand a third");
  // The new height is read after a step, once the layout has followed the text.
  Step();
  EXPECT_GT(Find<Rect>("panel")->Height(), height + 100);
  EXPECT_FALSE(Find<Label>("words")->Overflows());

  Tap("sound");
  EXPECT_TRUE(Find<Toggle>("sound")->IsOn());
  EXPECT_FALSE(Find("switch_off")->IsActive());
  Tap("close");
  EXPECT_FALSE(dialog->IsActive());
  EXPECT_EQ(played, 2);
}

TEST_F(Kit, ADropdownListsItsOptionsOverWhatLiesBelowIt) {
  Load(R"(
Top:
  Canvas: 0
  children:
    choice: {use: ui_dropdown, Dropdown: {options: [red, green, blue]}}
    below: {use: ui_button, at: [0, -250], click: below.Hide}
)");
  const auto dropdown = Find<Dropdown>("choice");
  std::vector<int> chosen;
  dropdown->onValueChanged.Add(this, [&](int index) { chosen.push_back(index); });

  Tap("choice");
  // The button lies under the open list, so this tap lands on green, index 1, and must not reach
  // the button, which would hide itself.
  Tap("below");
  EXPECT_EQ(chosen, std::vector{1});
  EXPECT_EQ(Find<Label>("caption")->Text(), "green");
  EXPECT_TRUE(Find("below")->IsActive());

  Tap("choice");
  // Three rows, so those of the first opening were not left behind.
  EXPECT_EQ(Find("content")->Children().size(), 3u);
  // A tap outside closes the list without choosing.
  Tap(OnCanvas(0, 800));
  EXPECT_FALSE(Find("list")->IsActive());
  EXPECT_EQ(chosen.size(), 1u);
}

}  // namespace
}  // namespace test
