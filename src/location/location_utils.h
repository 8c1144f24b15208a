/*
 * Gives the location layer a range that scene data can fill, two sorting layers and a pointer
 * test.
 */
#pragma once

#include "core/utils.h"
#include "location/location_base.h"

namespace location {

/// A range. As a field: `[from, to]`.
template <class T>
struct FromTo {
  T From{};
  T To{};
};

template <class T>
void Read(Loader& loader, const Data& data, FromTo<T>& range) {
  const auto ends = data.Items();
  // [1, 5] gives From 1 and To 5; a single end or three are refused.
  if (ends.size() != 2) data.Fail("a range is written [from, to]");
  Read(loader, ends[0], range.From);
  Read(loader, ends[1], range.To);
}

struct LocationsUtils {
  static constexpr SortingLayer TOP_LAYER_ID = SortingLayer::VeryTop;
  static constexpr SortingLayer OVERLAY_LAYER_ID = SortingLayer::Overlay;

  static bool IsPointerOverUIObject() { return CommonUtils::IsPointerOverUIObject(); }
};

}  // namespace location
