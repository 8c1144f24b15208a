#pragma once

#include "core/core.h"
#include "engine/draw/drawing.h"

namespace engine {
class Image;
}

namespace core {

/// Turns the image of its object into a rounded bar.
class ProgressBarWidget : public Behaviour {
 public:
  static constexpr std::string_view ShaderName = "Unlit/Progress Bar";

  static void Describe(Type<ProgressBarWidget>& type);

  void OnFrameEnd() override { UpdateView(); }

  float Gradient = 0;
  /// As shares of the bar's height.
  float Roundness = 0.5f;
  float BorderSize = 0.15f;
  /// 0 to 1; not clamped.
  float FillAmount = 1;

 private:
  void OnCreated() override;
  void OnDestroyed() override;
  void UpdateView();

  Color _startColor = kWhite;
  Color _endColor = kWhite;
  Color _backColor = kBlack;
  bool _useGradient = false;
  Ref<Image> _image;
};

}  // namespace core
