/*
 * Opens a manhole lid with a tool, either through one tween sequence or at once when the opened
 * state is put back. Both ways end with the lid at _finalLidPos, the tool hidden and _isOpened
 * set, which is what lets a tap show the zoomed view.
 */
#include "story/03_robbery/manhole_controller.h"

namespace story::robbery {

void ManholeController::Describe(Type<ManholeController>& type) {
  using Self = ManholeController;
  type.Required("manholeLid", &Self::manholeLid).Required("manholeLidTool", &Self::manholeLidTool);
  type.Required("manholeZoomState", &Self::manholeZoomState).Field("manholeOpenSoundInfo", &Self::manholeOpenSoundInfo);
  type.Required("turtleHintStepTracker", &Self::turtleHintStepTracker).Field("_finalLidPos", &Self::_finalLidPos);
  type.Handler("OnLidToolDrag", &Self::OnLidToolDrag).Handler("OnManholeClick", &Self::OnManholeClick);
  type.Handler("SetLidOpenedState", &Self::SetLidOpenedState).Bool("IsOpened", &Self::IsOpened);
}
REGISTER_COMPONENT(ManholeController);

// A sequence of tweens, which the street's going out of view does not stop: the lid is always left open.
void ManholeController::OnLidToolDrag() {
  // Counted when the drag lands, not when the lid is open.
  turtleHintStepTracker->CompleteStep();
  const Ref<Node> tool = manholeLidTool;
  tool->SetActive(true);
  tween::Sequence(manholeLid)
      .Append(tween::LocalMoveX(tool, tool->LocalPosition().x - 0.15f, 0.5f))
      .AppendCallback(this,
                      [this] {
                        SoundManager::PlaySound(manholeOpenSoundInfo);
                        // As a child of the lid, the tool rides along with its moves. The tool's
                        // turn is not appended to the sequence, so it runs beside the lid's rise.
                        manholeLidTool->SetParent(manholeLid);
                        tween::LocalRotate(manholeLidTool, Vec3(0, 0, -6.5f), 0.5f);
                      })
      .Append(tween::LocalMoveY(manholeLid, manholeLid->LocalPosition().y + 0.06f, 1).Ease(Ease::Linear))
      .Append(tween::LocalMove(manholeLid, _finalLidPos, 0.5f))
      .OnComplete(this, [this] {
        manholeLidTool->SetActive(false);
        // Set about two seconds in (0.5 + 1 + 0.5), so taps before then do nothing.
        _isOpened = true;
      });
}

void ManholeController::OnManholeClick() {
  if (_isOpened) manholeZoomState->SetActive(true);
}

void ManholeController::SetLidOpenedState() {
  _isOpened = true;
  // A sequence still running would go on moving the lid away from the place set next.
  tween::Kill(manholeLid);
  manholeLid->SetLocalPosition(_finalLidPos);
  manholeLidTool->SetActive(false);
}

}  // namespace story::robbery
