/*
 * Shows the chosen option as a caption and builds a list of row buttons on opening. A click runs
 * Open, which fills, measures and then shows the list; a click on a row closes it and hands the
 * row's index to SetValue. Close destroys the rows, so the next Open builds them from the current
 * options.
 */
#include "engine/ui/dropdown.h"

#include "engine/text/label.h"
#include "engine/ui/layout.h"

namespace engine {

void Dropdown::Describe(Type<Dropdown>& type) {
  type.Base<Button>().Required("caption", &Dropdown::caption).Required("list", &Dropdown::list);
  type.Required("rows", &Dropdown::rows).Required("row", &Dropdown::row).Field("maxHeight", &Dropdown::maxHeight);
  type.Field("options", &Dropdown::options).Field("onValueChanged", &Dropdown::onValueChanged);
  type.Handler("Close", &Dropdown::Close);
  type.AfterLoad([](Dropdown& dropdown) {
    dropdown.ShowCaption();
    dropdown.onClick.Add(&dropdown, &Dropdown::Open);
  });
}
REGISTER_COMPONENT(Dropdown);

void Dropdown::SetOptions(std::vector<std::string> newOptions) {
  // Open rows carry indices into the old options.
  Close();
  options = std::move(newOptions);
  value = 0;
  ShowCaption();
}

void Dropdown::SetValue(int index) {
  // The lower bound comes last, so that no options give 0 and not -1. Of three options, 7 becomes
  // 2.
  index = std::max(0, std::min(index, static_cast<int>(options.size()) - 1));
  if (std::exchange(value, index) == index) return;
  ShowCaption();
  onValueChanged.Invoke(value);
}

void Dropdown::Open() {
  // A second click would otherwise add the rows twice.
  if (list->IsActive()) return;
  for (int index = 0; const std::string& option : options) {
    const Ref<Node> item = Instantiate(row, rows->node);
    const Ref<Label> label = item->GetInChildren<Label>();
    label->SetText(option);
    label->bold = index == value;
    item->Get<Button>()->onClick.Add(this, [this, index] {
      // Closed first, so that listeners to the change find no open list.
      Close();
      SetValue(index);
    });
    ++index;
  }
  // The rows must be laid out before their height is read.
  Layout::Update(*rows->node);
  rows->node->Parent()->Get<Rect>()->SetHeight(std::min(rows->Height(), maxHeight));
  list->SetActive(true);
}

void Dropdown::Close() {
  list->SetActive(false);
  for (const auto& item : rows->node->Children()) {
    item->SetActive(false);
    item->Destroy();
  }
}

void Dropdown::OnDisabled() {
  // Lets go of a press, which this override would otherwise skip.
  Button::OnDisabled();
  if (list) Close();
}

void Dropdown::ShowCaption() { caption->SetText(options.empty() ? std::string() : options.at(value)); }

}  // namespace engine
