#pragma once

#include "engine/physics/body.h"
#include "location/gestures/gesture_detector.h"
#include "location/utilities/sound_actions.h"

namespace story::bills_house {

using namespace location;

/// What the maze's walls are tagged with.
inline constexpr std::string_view kWallsTag = "Walls";

/// The magnet of the maze, moved by the held direction button. A ball whose body holds the magnet's centre hangs on it
/// and moves with it; a ball that does not falls under a light gravity. The magnet passes over the balls, so its body
/// is a trigger that the walls stop by hand.
class DraggableMagnetControl : public Behaviour {
 public:
  static void Describe(Type<DraggableMagnetControl>& type);

  static constexpr float kAttachedGravity = 0;
  static constexpr float kFreeGravity = 0.5f;

  void StartMoveDirection(SwipeDirection direction);
  void StopMovement();

  Vec2 MoveInput() const { return moveInput; }
  bool IsRedAttached() const { return moveRedBall; }
  bool IsBlueAttached() const { return moveBlueBall; }

  /// World units a second.
  float moveSpeed = 5;

 private:
  void OnFirstFrame() override;
  void OnFixedStep() override;
  /// Whether the ball hangs on the magnet now, with its gravity, flags and sound to match.
  bool Attach(bool holds, Ref<Body> body, bool& soundPlayed, void (DraggableMagnetControl::*playSound)());
  void PlaySoundRed();
  void PlaySoundBlue();
  void PlayAttachSound();
  /// The velocity, less the part that would take the magnet into a wall within a step.
  Vec2 ClearOfWalls(Vec2 velocity);

  Ref<Body> rb;
  Vec2 moveInput{0};
  Ref<Collider> _redBallCollider;
  Ref<Body> _redBallRb;
  Ref<Collider> _blueBallCollider;
  Ref<Body> _blueBallRb;
  Ref<SoundPlayActionUtility> _magnetAttachedSound;
  /// Played when the magnet runs into a wall.
  Ref<SoundPlayActionUtility> _bumpSound;
  Ref<Collider> _magnetCollider;
  Ref<Node> _initialParent;
  bool _soundPlayedRed = false;
  bool _soundPlayedBlue = false;
  bool moveRedBall = false;
  bool moveBlueBall = false;
  bool isAgainstWall = false;
};

/// One of the four buttons: held, the magnet moves its way.
class DirectionButton : public Behaviour {
 public:
  static void Describe(Type<DirectionButton>& type);

 private:
  void OnPointerDown() override;
  void OnPointerUp() override;
  void OnDisabled() override;

  Ref<DraggableMagnetControl> _magnet;
  SwipeDirection direction = SwipeDirection::up;
  bool isHeld = false;
};

/// The blue ball, which wins the maze when it comes to the goal.
class BlueBallControl : public Behaviour {
 public:
  static void Describe(Type<BlueBallControl>& type);

  static constexpr float kGoalRadius = 0.4f;

  /// Strictly nearer than the goal's radius, in the plane.
  static bool IsAtGoal(Vec2 ball, Vec2 goal) { return glm::distance(ball, goal) < kGoalRadius; }

  /// For a paid skip: the ball is set down on the goal.
  void Skip();
  bool HasReached() const { return hasReached; }

  /// Once a game.
  Event<> OnBallReachedDestination;

 private:
  void OnFrame() override;

  Ref<Node> _destPoint;
  bool hasReached = false;
};

/// Knocks when a moving piece runs into a wall, once a collision.
class WallCollisionControl : public Behaviour {
 public:
  static void Describe(Type<WallCollisionControl>& type);

 private:
  void OnCollisionEnter(Collider& other) override;
  void OnCollisionExit(Collider& other) override;

  Ref<SoundPlayActionUtility> _hit;
  bool _isInCollision = false;
};

/// Remembers where the pieces start, and puts them back there on a restart.
class MagnetGameControl : public Behaviour {
 public:
  static void Describe(Type<MagnetGameControl>& type);

  void Restart();

 private:
  void OnFirstFrame() override;
  Routine RecordStart();

  Ref<Node> _redBall;
  Ref<Node> _blueBall;
  Ref<Node> _magnet;
  Vec3 _initialRedBallPosition{0};
  Vec3 _initialBlueBallPosition{0};
  Vec3 _initialMagnetPosition{0};
  bool isRecorded = false;
};

}  // namespace story::bills_house
