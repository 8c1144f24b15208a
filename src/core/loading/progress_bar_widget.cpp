/*
 * Feeds a bar's colours, shape and fill to the shader of the image beside it. OnCreated switches
 * the image to that shader, and UpdateView copies the fields at the end of each frame, so changing
 * a field is enough to change the bar.
 */
#include "core/loading/progress_bar_widget.h"

#include "engine/ui/image.h"

namespace core {

void ProgressBarWidget::Describe(Type<ProgressBarWidget>& type) {
  type.Needs<Image>()
      .Field("_startColor", &ProgressBarWidget::_startColor)
      .Field("_endColor", &ProgressBarWidget::_endColor)
      .Field("_backColor", &ProgressBarWidget::_backColor)
      .Field("_gradient", &ProgressBarWidget::Gradient)
      .Field("_roundness", &ProgressBarWidget::Roundness)
      .Field("_borderSize", &ProgressBarWidget::BorderSize)
      .Field("_fillAmount", &ProgressBarWidget::FillAmount)
      .Field("_useGradient", &ProgressBarWidget::_useGradient);
}
REGISTER_COMPONENT(ProgressBarWidget);

void ProgressBarWidget::OnCreated() {
  _image = node->Get<Image>();
  _image->material = Shader::ProgressBar;
  UpdateView();
}

void ProgressBarWidget::OnDestroyed() {
  // The image may have been destroyed first; one that remains goes back to plain drawing.
  if (_image) _image->material = Shader::Plain;
}

void ProgressBarWidget::UpdateView() {
  if (!_image) return;
  Material& material = _image->material;
  material.SetColor("_MainColor", _image->color);
  material.SetColor("_StartColor", _startColor);
  material.SetColor("_EndColor", _endColor);
  material.SetColor("_BackColor", _backColor);
  material.SetFloat("_Gradient", Gradient);
  material.SetFloat("_Roundness", Roundness);
  material.SetFloat("_BorderSize", BorderSize);
  material.SetFloat("_FillAmount", FillAmount);
  // The size includes the world scale: a box of 200 by 20 at scale 2 is passed as 400 by 40.
  material.SetVector("_Size", {node->box.Size() * Vec2(node->WorldScale()), 0, 0});
}

}  // namespace core
