/*
 * Lets a figure say its lines in turn. `Talk` looks for the next line that is due, and `Say` opens
 * the cloud with it. If there is a rig, it talks until the cloud closes and then returns to its
 * earlier animation.
 */
#include "location/talk/talker.h"

#include "location/finding/findable.h"

namespace location {

void Talker::Line::Describe(Type<Line>& type) {
  type.Required("say", &Line::say).Shorthand("say");
  type.Field("until", &Line::until).Field("after", &Line::after).Field("play", &Line::play);
}

bool Talker::Line::IsDue() const {
  return !(until && until->IsCurrentlyFound()) && (!after || after->IsCurrentlyFound());
}

void Talker::Describe(Type<Talker>& type) {
  type.Required("cloud", &Talker::cloud).Required("lines", &Talker::lines);
  type.Field("rig", &Talker::rig).Field("talk", &Talker::talk);
  type.Handler("Talk", &Talker::Talk).Check(&Talker::CheckAnimations);
}
REGISTER_COMPONENT(Talker);

void Talker::CheckAnimations() const {
  const auto require = [this](const std::string& animation) {
    // A line that names an animation also fails here when there is no rig.
    Require(rig && rig->HasAnimation(animation), fmt::format("there is no animation \"{}\" to play", animation));
  };
  if (rig) require(talk);
  for (const Line& line : lines) {
    if (!line.play.empty()) require(line.play);
  }
}

void Talker::Talk() {
  if (cloud->node->IsActive()) return;
  for (size_t tried = 0; tried < lines.size(); ++tried) {
    // The counter moves past lines that are not due as well. With three lines and a counter of 4,
    // it tries index 1, then 2, then 0, and gives up. An empty list never reaches the division.
    const Line& line = lines.at(nextLine++ % lines.size());
    if (line.IsDue()) return Say(line);
  }
}

void Talker::Say(const Line& line) {
  if (!rig) return cloud->Show(line.say.ToNarrative());

  // This must be taken before the talking starts, or the figure would go back to talking.
  const PlaybackPtr before = rig->Current();
  if (line.play.empty()) {
    rig->Loop(talk);
  } else {
    rig->Play(line.play);
    rig->Queue(talk, true);
  }
  const auto resume = [this, before] {
    // Nothing was playing before, so the track is emptied to end the talk loop.
    if (!before) return rig->ClearTrack(0);
    rig->SetAnimation(0, before->name, before->loop);
  };
  cloud->Show(line.say.ToNarrative(), {this, resume});
}

}  // namespace location
