#pragma once

#include <array>

#include "location/items/item_def_click.h"
#include "location/mini_game/mini_game.h"

namespace story::gates {

using namespace location;

/// One row of the box's lights.
struct BoxRow {
  static void Describe(Type<BoxRow>& type);

  std::vector<Ref<ItemDefClick>> _row;
};

/// The box of nine lights: a tap turns a light on or off, and the box opens when the lit ones make its pattern.
class BoxControl : public Behaviour {
 public:
  static void Describe(Type<BoxControl>& type);

  /// Toggles one light. Nothing once the box is open.
  void Clicked(int i, int j);
  bool IsLit(int i, int j) const;
  bool IsOpen() const { return isOpen; }

 private:
  static constexpr int kSize = 3;

  void OnFirstFrame() override;
  void Check();
  void Open();
  void Restart();
  void Skip();
  void SetLit(int i, int j, bool lit);

  Ref<MiniGame> _minigame;
  std::vector<BoxRow> _board;
  Ref<Node> _unlockImage;
  /// Rows in the order of `_board`, cells in the order of each row.
  std::array<std::array<bool, kSize>, kSize> _solution{
      {{false, true, false}, {true, true, true}, {false, false, false}}};
  bool isOpen = false;
};

}  // namespace story::gates
