#pragma once

#include "location/items/item_def_click.h"
#include "location/items/item_def_drag.h"

namespace story::hospital {

using namespace location;

/// The picture on the wall, put together from its pieces. Whole, it becomes a hidden object.
class WallArtControl : public Behaviour {
 public:
  static void Describe(Type<WallArtControl>& type);

 private:
  void OnFirstFrame() override;
  void PiecePlaced();

  std::vector<Ref<ItemDefDrag>> _pieces;
  /// Takes no taps until the last piece is in.
  Ref<ItemDefClick> _wallArtFindable;
};

}  // namespace story::hospital
