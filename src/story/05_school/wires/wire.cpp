/*
 * Swaps a wire between its three sprites and moves it to the front while it is lit. Init has to
 * run before the rest, since it finds the renderer and remembers the sorting that the other
 * methods go back to. Cut freezes the look until ResetWire.
 */
#include "story/05_school/wires/wire.h"

namespace story::school {

void Wire::Describe(Type<Wire>& type) {
  type.Required("wireColor", &Wire::wireColor).Required("cutPoint", &Wire::cutPoint);
  type.Required("normalSprite", &Wire::normalSprite).Required("highlightedSprite", &Wire::highlightedSprite);
  type.Required("cutSprite", &Wire::cutSprite).Field("highlightSortOrder", &Wire::highlightSortOrder);
  type.Needs<SpriteRenderer>().Bool("IsCut", &Wire::IsCut);
}
REGISTER_COMPONENT(Wire);

void Wire::Init(bool isCorrectWire) {
  _isCorrectWire = isCorrectWire;
  spriteRenderer = node->Get<SpriteRenderer>();
  spriteRenderer->sprite = normalSprite;
  originSortOrder = spriteRenderer->sortingOrder;
  originSortName = spriteRenderer->sortingLayer;
}

void Wire::SetHighlight(bool isHighlighted) {
  if (isCut) return;
  spriteRenderer->sprite = isHighlighted ? highlightedSprite : normalSprite;
  if (isHighlighted) {
    spriteRenderer->SetSorting(SortingLayer::MiniGame, highlightSortOrder);
  } else {
    spriteRenderer->SetSorting(originSortName, originSortOrder);
  }
}

bool Wire::Cut() {
  spriteRenderer->sprite = cutSprite;
  // A wire is usually lit when it is cut, and SetHighlight does nothing from here on, so the
  // sorting has to be put back now.
  spriteRenderer->SetSorting(originSortName, originSortOrder);
  isCut = true;
  return _isCorrectWire;
}

void Wire::ResetWire() {
  // Whether the wire is a right one stays as Init set it, so each new round has the same answer.
  isCut = false;
  spriteRenderer->sprite = normalSprite;
  spriteRenderer->SetSorting(originSortName, originSortOrder);
}

}  // namespace story::school
