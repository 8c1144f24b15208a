#pragma once

#include "core/camera/camera_provider.h"
#include "location/items/item_def_click.h"

namespace story::forensic {

using namespace location;

/// A picture that the finger slides about inside its frame. While it stands clear of what it hides, that can be taken.
class DragPic : public Behaviour {
 public:
  static void Describe(Type<DragPic>& type);
  void Construct(CameraProvider& cameraProvider) { _cameraProvider = &cameraProvider; }

  void OnPointerDown() override;
  void OnPointerHeld() override;

  /// Marks: the corners of where the picture may go, and of where it must stand for the hidden thing to be free.
  Ref<Node> LD, RT;
  Ref<Node> collectableLD, collectableRT;
  Ref<ItemDefClick> number_53_collectable;

 private:
  Vec2 PointerInWorld() const;
  void UpdateCollectable();

  CameraProvider* _cameraProvider = nullptr;
  Vec2 _mousePrevPos{0};
  bool _isInitialized = false;
  Ref<Node> tr;
};

}  // namespace story::forensic
