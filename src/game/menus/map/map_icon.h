#pragma once

#include "core/config/names.h"
#include "game/game_base.h"

namespace game {

/// One location on a map: an animated frame that shows how far the player is, around the place's picture.
class MapIcon : public Behaviour {
 public:
  using ItemClicked = Event<core::LocName>;

  static void Describe(Type<MapIcon>& type);

  virtual std::string_view ACTIVE_IDLE() const { return "active_green_idle_code"; }
  virtual std::string_view ACTIVATING() const { return "unlock_green_code"; }
  virtual std::string_view COMPLETED_IDLE() const { return "completed_idle_code"; }
  virtual std::string_view COMPLETING() const { return "completed_code"; }
  virtual std::string_view LOCKED() const { return "locked_idle_code"; }

  /// Without a sprite it keeps its own picture.
  void Initialize(Vec2 normPos, Sprite iconSprite, core::LocName locName);
  /// With no flag set it is locked. `animDuration` gets the seconds that the change takes to show.
  virtual void UpdateItem(bool isLocCompleted, bool isActiveIcon, bool isJustCompleted, bool isJustActivated,
                          float& animDuration);
  virtual void clicked() { clickedCallback.Invoke(LocName); }

  /// Anchored to the map's left edge. This, the frame and the button are by default those of its own object.
  Ref<Rect> selTr;
  Ref<Rig> skAnim;
  Ref<Button> btn;
  Ref<Image> iconImage;
  ItemClicked clickedCallback;
  /// Its position as a share of the map's size.
  Vec2 percentPosOnMap{0};
  core::LocName LocName = core::LocName::Tutorial;

 private:
  void AnimEnded(const Playback& entry);
};

/// Stands after a chapter's last location, and leads nowhere.
class MapIconComingSoon : public MapIcon {
 public:
  static void Describe(Type<MapIconComingSoon>& type);
  void clicked() override { clickedCallback.Invoke(core::LocName::ComingSoon); }
};

/// A seasonal icon, on which a mark drops when its location is completed.
class MapIconXmas : public MapIcon {
 public:
  static void Describe(Type<MapIconXmas>& type);
  void UpdateItem(bool isLocCompleted, bool isActiveIcon, bool isJustCompleted, bool isJustActivated,
                  float& animDuration) override;

  Ref<Image> markIcon;
};

}  // namespace game
