#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "metered_device.h"

namespace bench {

/// Plays a walkthrough without a window, and at each place that it reaches for the first time waits as a player who
/// looks, touching nothing. Places are named after their location, as in "AlarmCall_bathroom", and the map as in
/// "AlarmCall_MapMenu".
class Surveyor : public MeteredDevice {
 public:
  /// What a place costs while nobody touches it.
  struct Place {
    double framesDrawnPerSecond = 0;
    /// Pixels filled a second, in windows.
    double windowsFilledPerSecond = 0;
    /// The most pixels that one frame filled, over the window's.
    double mostOverdraw = 0;
    /// What stirred the most of the frames that were drawn at the full rate, if any was.
    std::string stirredBy;
  };
  std::map<std::string, Place> places;
  /// Their names in the order reached.
  std::vector<std::string> reached;

  /// In each location, and for the map, the place where the most pixels are filled each second. The map counts
  /// where it is first reached.
  std::set<std::string> Busiest() const;
  /// The place whose frame filled the most, and the place.
  std::pair<double, std::string> MostOverdraw() const;

 private:
  bool Linger(const std::string& place) override;
  void RunFrame(engine::Engine& engine, double seconds) override;
};

}  // namespace bench
