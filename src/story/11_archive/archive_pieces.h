#pragma once

#include "core/narrative/narrative_provider.h"
#include "location/backpack/backpack_item_drag.h"
#include "location/hints/hint_steps.h"
#include "location/items/bool_reference.h"
#include "location/items/item_def_click.h"
#include "location/items/item_def_drag.h"
#include "location/texts/editor_text.h"

namespace story::archive {

using namespace location;

/// A flashlight moved over a picture within a box. The hidden symbol can be taken only while its light covers it.
class DraggableFlashlight : public Behaviour {
 public:
  static void Describe(Type<DraggableFlashlight>& type);

  /// All four corners of `innerBox` lie in `container`.
  static bool IsFullyInsideAABB(const Collider& container, const Collider& innerBox);

  Ref<Collider> boundsCollider;

 private:
  void OnFirstFrame() override;
  void OnPointerDown() override;
  void OnPointerHeld() override;
  void OnPointerUp() override;
  Vec3 PointerInWorld() const;

  Ref<Camera> mainCamera;
  Vec3 offset{0};
  Ref<Collider> objectCollider;
  float objectWidthExtent = 0;
  float objectHeightExtent = 0;
  Box sceneBounds;
  Ref<Collider> _flashlightCollider;
  Ref<Collider> _symbolCollider;
  Ref<ItemDefClick> _findable;
  bool isHeld = false;
};

/// The printer: its cap, its dry cartridge and the new one decide what a print comes out as.
class PrinterControl : public Behaviour {
 public:
  static void Describe(Type<PrinterControl>& type);

  void CapIsOpened() { _capOpened = true; }
  void CapIsClosed() { _capOpened = false; }
  void PrintButtonClicked();
  bool IsCapOpened() const { return _capOpened; }

  Event<> OnPrint;
  Event<> OnError;
  Ref<Node> _oldPrinterImagePrinted;
  Ref<Node> _newPrinterImagePrinted;
  Ref<BackpackItemDrag> _cartridge;
  Ref<ItemDefDrag> _oldCartridge;

 private:
  bool _capOpened = false;
};

/// The red book shows its cover while it is held, and its spine when let go.
class RedBookControl : public Behaviour {
 public:
  static void Describe(Type<RedBookControl>& type);

 private:
  void OnFirstFrame() override;
  void Show(const Sprite& sprite);

  Ref<ItemDefDrag> _book;
  Sprite _bookFront;
  Sprite _bookSide;
};

/// Says its line the first time its object shows while its conditions hold.
class BadQualityPictureDialogControl : public Behaviour {
 public:
  static void Describe(Type<BadQualityPictureDialogControl>& type);

  void Construct(NarrativeProvider& narrativeProvider) { _narrativeProvider = narrativeProvider; }

  EditorText initialDialog;
  std::vector<BoolReference> conditionsForNarrativeShow;

 private:
  void OnEnabled() override;

  Ref<NarrativeProvider> _narrativeProvider;
  bool _narrativeShow = false;
};

/// Raises its event the first time its object shows.
class FirstAgentMeet : public Behaviour {
 public:
  static void Describe(Type<FirstAgentMeet>& type);

  Event<> _OnFirstMeet;

 private:
  void OnEnabled() override;

  bool _alreadyShown = false;
};

/// One deed that is a step of several hidden objects' hints.
class ArchiveDependingHintsTrackers : public Behaviour {
 public:
  static void Describe(Type<ArchiveDependingHintsTrackers>& type);

  void Complete();

 private:
  std::vector<Ref<HintStepTracker>> _steps;
};

}  // namespace story::archive
