/*
 * Six small scene components that do not call one another; each waits for a pointer, an event or
 * its object being enabled. The flashlight measures itself and its box on the first frame and uses
 * those sizes in later drags. The two that act on being enabled keep a flag so that they act once,
 * while the printer decides afresh at each click.
 */
#include "story/11_archive/archive_pieces.h"

namespace story::archive {

void DraggableFlashlight::Describe(Type<DraggableFlashlight>& type) {
  using Self = DraggableFlashlight;
  type.Needs<Collider>().Required("boundsCollider", &Self::boundsCollider);
  type.Required("_flashlightCollider", &Self::_flashlightCollider).Required("_symbolCollider", &Self::_symbolCollider);
  type.Required("_findable", &Self::_findable);
}
REGISTER_COMPONENT(DraggableFlashlight);

// Tests corners only, which covers the whole inner box as long as the container is convex. One
// corner outside is enough to fail.
bool DraggableFlashlight::IsFullyInsideAABB(const Collider& container, const Collider& innerBox) {
  const Box box = innerBox.Bounds();
  for (const Vec2 corner : {box.min, Vec2(box.min.x, box.max.y), box.max, Vec2(box.max.x, box.min.y)}) {
    if (!container.Contains(corner)) return false;
  }
  return true;
}

void DraggableFlashlight::OnFirstFrame() {
  mainCamera = Camera::Main();
  objectCollider = node->Get<Collider>();
  const Box own = objectCollider->Bounds();
  // Half sizes, because the node's position is clamped as the middle of the light. They and
  // sceneBounds are taken once, so a later change of size or box is not followed.
  objectWidthExtent = (own.max.x - own.min.x) / 2;
  objectHeightExtent = (own.max.y - own.min.y) / 2;
  if (!boundsCollider) {
    Log::Error("Error: Bounds Collider is not set on {}", node->name);
    SetEnabled(false);
    return;
  }
  sceneBounds = boundsCollider->Bounds();
}

Vec3 DraggableFlashlight::PointerInWorld() const {
  const Vec3 pointer = mainCamera->ScreenToWorld(Input::Pointer());
  // Takes the node's own depth, so the offset has no z part and dragging stays in the plane.
  return Vec3(Vec2(pointer), node->Position().z);
}

void DraggableFlashlight::OnPointerDown() {
  isHeld = true;
  // Keeps the grip where it was taken: a light at x 5 gripped at 7 has offset -2, and with the
  // pointer at 9 it goes to 7 instead of jumping under the pointer.
  offset = node->Position() - PointerInWorld();
}

void DraggableFlashlight::OnPointerHeld() {
  if (!isHeld || !boundsCollider) return;
  const Vec3 target = PointerInWorld() + offset;
  // A box narrower than the light keeps it in the middle.
  const auto clamp = [](float value, float least, float most) {
    // For a box from 0 to 10 and a half width of 2, the middle may run from 2 to 8, so a target of
    // 9 becomes 8. For a box from 0 to 3 the limits cross, 2 and 1, and the light stays at 1.5;
    // std::clamp must not be called with crossed limits.
    return least > most ? (least + most) / 2 : std::clamp(value, least, most);
  };
  const float x = clamp(target.x, sceneBounds.min.x + objectWidthExtent, sceneBounds.max.x - objectWidthExtent);
  const float y = clamp(target.y, sceneBounds.min.y + objectHeightExtent, sceneBounds.max.y - objectHeightExtent);
  node->SetPosition(Vec3(x, y, node->Position().z));
}

void DraggableFlashlight::OnPointerUp() {
  // A release without a press before it changes nothing.
  if (!std::exchange(isHeld, false)) return;
  // Decided anew at each release, so moving the light off the symbol makes it unavailable again.
  _findable->EnableInteraction(IsFullyInsideAABB(*_flashlightCollider, *_symbolCollider));
}

void PrinterControl::Describe(Type<PrinterControl>& type) {
  using Self = PrinterControl;
  type.Field("OnPrint", &Self::OnPrint).Field("OnError", &Self::OnError);
  type.Required("_oldPrinterImagePrinted", &Self::_oldPrinterImagePrinted)
      .Required("_newPrinterImagePrinted", &Self::_newPrinterImagePrinted);
  type.Required("_cartridge", &Self::_cartridge).Required("_oldCartridge", &Self::_oldCartridge);
  type.Handler("CapIsOpened", &Self::CapIsOpened).Handler("CapIsClosed", &Self::CapIsClosed);
  type.Handler("PrintButtonClicked", &Self::PrintButtonClicked);
  type.Bool("IsCapOpened", &Self::IsCapOpened);
}
REGISTER_COMPONENT(PrinterControl);

void PrinterControl::PrintButtonClicked() {
  const bool newIn = _cartridge->IsPlaced();
  // An open cap fails whatever the cartridges report. With the cap closed, the old cartridge
  // placed without the new one fails as well; if both are placed, the new one wins and the print
  // goes through.
  if (_capOpened || (_oldCartridge->IsPlaced() && !newIn)) {
    OnError.Invoke();
    return;
  }
  // Listeners run before the pictures are switched and still see the previous ones.
  OnPrint.Invoke();
  _oldPrinterImagePrinted->SetActive(!newIn);
  _newPrinterImagePrinted->SetActive(newIn);
}

void RedBookControl::Describe(Type<RedBookControl>& type) {
  using Self = RedBookControl;
  type.Required("_book", &Self::_book)
      .Required("_bookFront", &Self::_bookFront)
      .Required("_bookSide", &Self::_bookSide);
}
REGISTER_COMPONENT(RedBookControl);

void RedBookControl::OnFirstFrame() {
  _book->OnTouchedDown.Add(this, [this] { Show(_bookFront); });
  _book->OnTouchedUp.Add(this, [this] { Show(_bookSide); });
}

void RedBookControl::Show(const Sprite& sprite) {
  // Without a sprite renderer on the book the call does nothing.
  if (const auto renderer = _book->node->Get<SpriteRenderer>()) renderer->sprite = sprite;
}

void BadQualityPictureDialogControl::Describe(Type<BadQualityPictureDialogControl>& type) {
  using Self = BadQualityPictureDialogControl;
  type.Inject(&Self::Construct);
  type.Required("initialDialog", &Self::initialDialog)
      .Field("conditionsForNarrativeShow", &Self::conditionsForNarrativeShow);
}
REGISTER_COMPONENT(BadQualityPictureDialogControl);

void BadQualityPictureDialogControl::OnEnabled() {
  const bool due =
      std::ranges::all_of(conditionsForNarrativeShow, [](const BoolReference& c) { return c.GetBoolValue(); });
  // Conditions that fail leave the flag unset, so the next enabling tries again. They are not
  // watched in between: one that turns true while the object is showing counts only from the next
  // enabling. An empty list counts as met.
  if (!due || _narrativeShow) return;
  _narrativeShow = true;
  _narrativeProvider->ShowMonolog(LocationTextExtensions::ConvertToNarrative(initialDialog.GetLocationText()), {});
}

void FirstAgentMeet::Describe(Type<FirstAgentMeet>& type) { type.Field("_OnFirstMeet", &FirstAgentMeet::_OnFirstMeet); }
REGISTER_COMPONENT(FirstAgentMeet);

void FirstAgentMeet::OnEnabled() {
  // The flag is set before the event is raised, so a listener that enables the object again does
  // not raise it twice.
  if (std::exchange(_alreadyShown, true)) return;
  _OnFirstMeet.Invoke();
}

void ArchiveDependingHintsTrackers::Describe(Type<ArchiveDependingHintsTrackers>& type) {
  using Self = ArchiveDependingHintsTrackers;
  type.Required("_steps", &Self::_steps).Handler("Complete", &Self::Complete);
}
REGISTER_COMPONENT(ArchiveDependingHintsTrackers);

// No earlier call is remembered here, so a second one reaches all the steps again.
void ArchiveDependingHintsTrackers::Complete() {
  for (const auto& step : _steps) step->CompleteStep();
}

}  // namespace story::archive
