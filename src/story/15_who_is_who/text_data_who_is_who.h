#pragma once

#include "location/texts/location_texts_data.h"

namespace story::who_is_who {

using namespace location;

/// The city hall's words. Those that no code reads are there for the scene, by name.
class TextData_WhoIsWho : public LocationTextsData {
 public:
  static void Describe(Type<TextData_WhoIsWho>& type);

  /// The mayor first, then the Sheriff, and so on.
  std::vector<LocationText> MayorDialog;
  LocationText SheriffEntersCityHall;
  LocationText SheriffEntersReceptionRoom;
  LocationText SheriffEntersMayorsRoom;
  LocationText ZoomsInBookShelf;
  LocationText ZoomsInDiskWithLetters;
  LocationText ZoomsInChessboard;
  LocationText MapMinigame;
  LocationText backpack_halfOfScissors;
  LocationText backpack_metalStick;
  LocationText backpack_mirror;
  LocationText backpack_book;
};

}  // namespace story::who_is_who
