#pragma once

#include "location/state/save_loc_data.h"

namespace location {

class Findable;
class Location;

/// Writes a snapshot of a whole location to a file at every find, and can apply it again. The game itself resumes
/// through `LocationStateSaver`, which survives changes to the drawings. Each step may throw a `StorageError`.
class StateSaver : public Object {
 public:
  static constexpr const char* DIR_NAME = "LocationsStateData";
  static constexpr const char* FileNameSuffix = "_state.json";

  explicit StateSaver(Ref<Location> location);

  /// Inside the player's data folder.
  static std::string DirPath() { return DIR_NAME; }
  static std::string FilePath(LocName locName);
  /// Makes an empty file when there is none.
  static void PrepareDirectoryAndFile(LocName locName);

  void OnItemFound(Ref<Findable>, bool /*isFirstFound*/) { SaveCurrentState(); }
  SaveLocData CaptureCurrentState() const;
  void SaveCurrentState() const;
  /// Nothing for an empty or damaged file.
  std::optional<SaveLocData> LoadState() const;
  /// Restores what is active, positions and sorting; not rotations, scales or pictures.
  void ApplySavedState() const;

 private:
  Ref<Location> _location;
};

}  // namespace location
