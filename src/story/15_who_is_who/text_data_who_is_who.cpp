/*
 * Registers the location's texts under fixed names and rejects an empty mayor's dialogue.
 */
#include "story/15_who_is_who/text_data_who_is_who.h"

namespace story::who_is_who {

void TextData_WhoIsWho::Describe(Type<TextData_WhoIsWho>& type) {
  using Self = TextData_WhoIsWho;
  // The string is the key and the member pointer the target, so a member can be renamed without
  // touching the key, but a changed key no longer matches data written under the old one.
  type.Base<LocationTextsData>().Required("MayorDialog", &Self::MayorDialog);
  type.Required("SheriffEntersCityHall", &Self::SheriffEntersCityHall);
  type.Required("SheriffEntersReceptionRoom", &Self::SheriffEntersReceptionRoom);
  type.Required("SheriffEntersMayorsRoom", &Self::SheriffEntersMayorsRoom);
  type.Required("ZoomsInBookShelf", &Self::ZoomsInBookShelf)
      .Required("ZoomsInDiskWithLetters", &Self::ZoomsInDiskWithLetters);
  type.Required("ZoomsInChessboard", &Self::ZoomsInChessboard).Required("MapMinigame", &Self::MapMinigame);
  type.Required("backpack_halfOfScissors", &Self::backpack_halfOfScissors);
  type.Required("backpack_metalStick", &Self::backpack_metalStick);
  type.Required("backpack_mirror", &Self::backpack_mirror).Required("backpack_book", &Self::backpack_book);
  // The mayor's conversation is built from this list, so it must hold at least one line; the texts
  // of the lines are not looked at.
  type.Check([](Self& self) { Require(!self.MayorDialog.empty(), "the mayor needs something to say"); });
}
REGISTER_COMPONENT(TextData_WhoIsWho);

}  // namespace story::who_is_who
