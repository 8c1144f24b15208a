#pragma once

#include "engine/audio/audio.h"
#include "engine/text/label.h"
#include "location/items/item_inter.h"
#include "support/location_stage.h"

namespace test {

/// Items on an empty stage, initialized as a location would, with a record of what is raised and played.
class ItemStage : public LocationStage {
 public:
  using Names = std::vector<std::string>;

  ItemStage() {
    Service<NarrativeProvider>().SetSkin(CharacterSkin::DalvoDefault);
    Audio::Get().OnPlayed.Add(this, [this](const AudioClip& clip) { sounds.emplace_back(clip.Name()); });
  }

  /// `children` are the entries of a map of objects, indented.
  Ref<Node> Lay(const std::string& children) {
    const Ref<Node> table = Load("Table:\n children:" + children);
    for (const auto& item : table->GetAllInChildren<ItemInter>()) item->InitializeItem({});
    Step();
    return table;
  }

  template <class... Args>
  void Listen(Event<Args...>& event, const std::string& name) {
    event.Add(this, [this, name](Args...) { heard.push_back(name); });
  }
  Names Heard() { return std::exchange(heard, {}); }
  Names Sounds() { return std::exchange(sounds, {}); }

  static Vec2 Where(std::string_view path) { return Find(path)->Position(); }
  static bool IsNear(std::string_view path, Vec2 point) { return glm::distance(Where(path), point) < 0.01f; }
  static bool Shows(std::string_view path) { return Find(path)->IsActiveInHierarchy(); }

  void Swipe(Vec2 from, Vec2 by) { Drag(from, from + by, 0.15); }
  /// Takes a thing for the backpack: it is held up until a tap, then flies in.
  void Collect(std::string_view path) {
    Touch(path);
    Wait(2);
    Tap(Vec2(0, 0));
    Wait(1.2);
  }
  /// Lets go with the thing itself, which rides above the finger, on that point.
  void Carry(std::string_view path, Vec2 to) { Drag(Where(path), to - Vec2(0, 1.1f)); }

  /// The words that are on show in the speech panels, once they are typed; then closes them.
  std::string Remark() {
    if (!IsTalking()) return {};
    Wait(2);
    std::string words;
    for (const auto& label : Find("NarrativePanels")->GetAllInChildren<Label>()) {
      if (label->IsRunning()) words += label->VisibleText();
    }
    SkipTalk();
    return words;
  }

 private:
  Names heard, sounds;
};

}  // namespace test
