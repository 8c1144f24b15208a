#pragma once

#include "core/narrative/clouds/narrative_cloud.h"
#include "location/texts/editor_text.h"

namespace location {

class Findable;

/// Someone in the scene who says the next of their lines each time that they are asked, round and round.
class Talker : public Component {
 public:
  /// In a scene, the text alone will do.
  struct Line {
    static void Describe(Type<Line>& type);
    bool IsDue() const;

    EditorText say;
    /// Said only while the one is still hidden, and once the other is found.
    Ref<Findable> until;
    Ref<Findable> after;
    /// An animation to play once as the line begins.
    std::string play;
  };

  static void Describe(Type<Talker>& type);

  /// Does nothing while they speak, or when no line is due.
  void Talk();

  Ref<NarrativeCloud> cloud;
  std::vector<Line> lines;
  /// Loops `talk` while the cloud is open, then goes back to what it did. May be left out.
  Ref<Rig> rig;
  std::string talk = "talk";

 private:
  void CheckAnimations() const;
  void Say(const Line& line);

  size_t nextLine = 0;
};

}  // namespace location
