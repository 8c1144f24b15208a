#pragma once

#include "location/location_base.h"

namespace story::hospital {

using namespace location;

/// The eggs brought home: a pip for each, and their number.
class EggsProgressBar : public Behaviour {
 public:
  static constexpr int kEggsToWin = 10;

  static void Describe(Type<EggsProgressBar>& type);

  void EggIsDelivered();
  void ResetProgress();
  /// Every pip on.
  void Skip();
  int Count() const { return _count; }

 private:
  void OnFirstFrame() override { ShowCount(); }
  void ShowCount();

  std::vector<Ref<Node>> _progress;
  Ref<Label> _countText;
  int _count = 0;
};

}  // namespace story::hospital
