/*
 * Steers a magnet through a walled maze so that it can carry a ball to a goal. A button press only
 * stores a direction; the fixed step then works out which balls hold the magnet, checks the way
 * ahead for walls and gives the resulting velocity to the magnet and the attached balls. The blue
 * ball measures its own distance to the goal frame by frame, apart from the magnet. A restart
 * writes back positions recorded one frame after the start.
 */
#include "story/09_bills_house/ball_minigame/magnet_pieces.h"

#include "engine/physics/physics.h"

namespace story::bills_house {

void DraggableMagnetControl::Describe(Type<DraggableMagnetControl>& type) {
  using Self = DraggableMagnetControl;
  type.Needs<Body>().Field("moveSpeed", &Self::moveSpeed);
  type.Required("_redBallCollider", &Self::_redBallCollider).Required("_redBallRb", &Self::_redBallRb);
  type.Required("_blueBallCollider", &Self::_blueBallCollider).Required("_blueBallRb", &Self::_blueBallRb);
  type.Required("_magnetAttachedSound", &Self::_magnetAttachedSound).Field("_bumpSound", &Self::_bumpSound);
  type.Handler("StopMovement", &Self::StopMovement);
  type.Bool("IsRedAttached", &Self::IsRedAttached).Bool("IsBlueAttached", &Self::IsBlueAttached);
}
REGISTER_COMPONENT(DraggableMagnetControl);

void DraggableMagnetControl::OnFirstFrame() {
  rb = node->Get<Body>();
  _magnetCollider = node->Get<Collider>();
  _initialParent = _redBallRb->node->Parent();
}

// Only the direction is stored here. It stays in force until StopMovement clears it, and the body
// first moves by it in the next fixed step.
void DraggableMagnetControl::StartMoveDirection(SwipeDirection direction) {
  switch (direction) {
    case SwipeDirection::up:
      moveInput = {0, 1};
      break;
    case SwipeDirection::down:
      moveInput = {0, -1};
      break;
    case SwipeDirection::right:
      moveInput = {1, 0};
      break;
    case SwipeDirection::left:
      moveInput = {-1, 0};
      break;
  }
}

void DraggableMagnetControl::StopMovement() {
  moveInput = Vec2(0);
  // The body is looked up afresh because rb is empty until the first frame, and a stop may be
  // asked for before that.
  if (const auto body = node->Get<Body>()) body->velocity = Vec2(0);
}

void DraggableMagnetControl::OnFixedStep() {
  if (!rb) return;
  const Vec2 centre(_magnetCollider->node->Position());
  // The test asks whether the ball's collider covers the magnet's centre, so a mere touch at the
  // edges does not attach. Each ball is tested by itself, and both can hang on at once.
  const bool redHolds = _redBallCollider->Contains(centre);
  moveBlueBall = Attach(_blueBallCollider->Contains(centre), _blueBallRb, _soundPlayedBlue,
                        &DraggableMagnetControl::PlaySoundBlue);
  moveRedBall = Attach(redHolds, _redBallRb, _soundPlayedRed, &DraggableMagnetControl::PlaySoundRed);

  // Normalizing a zero vector would divide by zero, so no input is turned into zero velocity
  // first.
  Vec2 velocity = glm::length(moveInput) > 0.00001f ? glm::normalize(moveInput) * moveSpeed : Vec2(0);
  velocity = ClearOfWalls(velocity);
  // Attached balls get the very velocity of the magnet, after the wall check, so they stop with it
  // and keep their place on it. A free ball's velocity is left to physics.
  rb->velocity = velocity;
  if (moveRedBall) _redBallRb->velocity = velocity;
  if (moveBlueBall) _blueBallRb->velocity = velocity;
}

// Runs in every fixed step, so the sound needs a flag: the first step that holds sets it and
// plays, later ones find it set. Losing the magnet clears it, and the next catch sounds again.
bool DraggableMagnetControl::Attach(bool holds, Ref<Body> body, bool& soundPlayed,
                                    void (DraggableMagnetControl::*playSound)()) {
  body->gravityScale = holds ? kAttachedGravity : kFreeGravity;
  if (!holds) soundPlayed = false;
  if (holds && !std::exchange(soundPlayed, true)) (this->*playSound)();
  return holds;
}

void DraggableMagnetControl::PlaySoundRed() { PlayAttachSound(); }

void DraggableMagnetControl::PlaySoundBlue() { PlayAttachSound(); }

void DraggableMagnetControl::PlayAttachSound() {
  // If both balls catch the magnet in the same step, the clip already playing is not started a
  // second time.
  if (!_magnetAttachedSound->IsPlaying()) _magnetAttachedSound->PlayClip();
}

// All or nothing: the velocity comes back unchanged or as zero, with no sliding along the wall.
Vec2 DraggableMagnetControl::ClearOfWalls(Vec2 velocity) {
  if (velocity == Vec2(0)) {
    // Letting go clears the flag, so pushing at the same wall again gives a new bump.
    isAgainstWall = false;
    return velocity;
  }
  const Shape now = _magnetCollider->WorldShape();
  Shape next = now;
  for (Vec2& point : next.points) point += velocity * Time::kFixedStep;
  // Blocked means the next step would overlap a wall while the present place does not. A magnet
  // that already overlaps one is let through, otherwise it could never get out again.
  const bool blocked = !Physics::Overlap(next, kWallsTag).empty() && Physics::Overlap(now, kWallsTag).empty();
  if (!blocked) {
    isAgainstWall = false;
    return velocity;
  }
  // Held against a wall, the magnet is blocked step after step, but only the first of these plays
  // the bump.
  if (!std::exchange(isAgainstWall, true) && _bumpSound) _bumpSound->PlayClip();
  return Vec2(0);
}

void DirectionButton::Describe(Type<DirectionButton>& type) {
  using Self = DirectionButton;
  type.Needs<Collider>().Required("_magnet", &Self::_magnet).Required("direction", &Self::direction);
}
REGISTER_COMPONENT(DirectionButton);

void DirectionButton::OnPointerDown() {
  isHeld = true;
  _magnet->StartMoveDirection(direction);
}

void DirectionButton::OnPointerUp() {
  isHeld = false;
  _magnet->StopMovement();
}

void DirectionButton::OnDisabled() {
  // A button put away while held would never hear its release.
  if (std::exchange(isHeld, false) && _magnet) _magnet->StopMovement();
}

void BlueBallControl::Describe(Type<BlueBallControl>& type) {
  using Self = BlueBallControl;
  type.Required("_destPoint", &Self::_destPoint).Field("OnBallReachedDestination", &Self::OnBallReachedDestination);
  type.Handler("Skip", &Self::Skip).Bool("HasReached", &Self::HasReached);
}
REGISTER_COMPONENT(BlueBallControl);

void BlueBallControl::OnFrame() {
  // With a radius of 0.4, a ball 0.3 away has arrived and one 0.5 away has not.
  if (hasReached || !IsAtGoal(Vec2(node->Position()), Vec2(_destPoint->Position()))) return;
  hasReached = true;
  OnBallReachedDestination.Invoke();
}

// The event is not raised here. The ball's next OnFrame finds the distance to be zero and reports
// the arrival as it would for a played win.
void BlueBallControl::Skip() {
  if (const auto body = node->Get<Body>()) {
    body->velocity = Vec2(0);
    body->angularVelocity = 0;
    body->gravityScale = 0;
  }
  node->SetPosition(Vec2(_destPoint->Position()));
}

void WallCollisionControl::Describe(Type<WallCollisionControl>& type) {
  type.Required("_hit", &WallCollisionControl::_hit);
}
REGISTER_COMPONENT(WallCollisionControl);

void WallCollisionControl::OnCollisionEnter(Collider& other) {
  if (other.node->tag != kWallsTag) return;
  if (!std::exchange(_isInCollision, true)) _hit->PlayClip();
}

void WallCollisionControl::OnCollisionExit(Collider&) { _isInCollision = false; }

void MagnetGameControl::Describe(Type<MagnetGameControl>& type) {
  using Self = MagnetGameControl;
  type.Required("_redBall", &Self::_redBall)
      .Required("_blueBall", &Self::_blueBall)
      .Required("_magnet", &Self::_magnet);
  type.Handler("Restart", &Self::Restart);
}
REGISTER_COMPONENT(MagnetGameControl);

void MagnetGameControl::OnFirstFrame() { StartRoutine(RecordStart()); }

Routine MagnetGameControl::RecordStart() {
  // Until this frame has passed and the positions are stored, Restart does nothing; it would
  // otherwise send the pieces to the zero defaults.
  co_await NextFrame();
  _initialBlueBallPosition = _blueBall->Position();
  _initialRedBallPosition = _redBall->Position();
  _initialMagnetPosition = _magnet->Position();
  isRecorded = true;
}

void MagnetGameControl::Restart() {
  if (!isRecorded) return;
  _redBall->SetPosition(_initialRedBallPosition);
  _blueBall->SetPosition(_initialBlueBallPosition);
  _magnet->SetPosition(_initialMagnetPosition);
  // A ball in flight would fly on from its start.
  for (const auto& ball : {_redBall, _blueBall}) {
    if (const auto body = ball->Get<Body>()) {
      // This holds only until the magnet's next fixed step, which sets the gravity anew from
      // whether the ball covers the magnet's centre.
      body->gravityScale = 0;
      body->velocity = Vec2(0);
      body->angularVelocity = 0;
    }
  }
  if (const auto magnet = _magnet->Get<DraggableMagnetControl>()) magnet->StopMovement();
}

}  // namespace story::bills_house
