/*
 * Gives the city hall tests their moves: walking from the entrance to reception and the mayor,
 * opening close-ups, listening to events and handling chess pieces. The walking helpers build on
 * each other and skip the talk at each stop, so a location must be entered first. The chess
 * helpers look their objects up by name at each call and keep nothing between calls.
 */
#pragma once

#include "location/backpack/backpack.h"
#include "location/mini_game/mini_game.h"
#include "story/15_who_is_who/books_control.h"
#include "story/15_who_is_who/chess/chess_board_control.h"
#include "support/core_fakes.h"
#include "support/item_stage.h"

namespace test {

using story::who_is_who::BoardCells;
using story::who_is_who::BooksControl;
using story::who_is_who::ChessBoardPieceDrag;
using story::who_is_who::ChessBoardScroll;

class CityHallStage : public ItemStage {
 public:
  const Names everything{"top_hat", "shield",  "rosette", "teacup",      "glasses", "medal",
                         "charter", "compass", "key",     "signet_ring", "gold_pen"};

  void Enter(const Names& found = {}) {
    Play("WhoIsWho", found);
    SkipTalk();
  }
  void ToReception() {
    Go("to_reception");
    SkipTalk();
  }
  void ToMayor() {
    ToReception();
    Go("to_mayor");
    SkipTalk();
  }
  void Open(std::string_view door) {
    Touch(door);
    Wait(0.6);
    SkipTalk();
  }
  void OpenBackpack() {
    if (!Find<Backpack>("city_hall/backpack")->IsShown()) Touch("city_hall/backpack_button");
    Wait(0.6);
  }
  // Returns an index for Heard. The listener holds its own share of the number, so it stays valid
  // when the vector grows.
  int Count(Event<>& event) {
    auto count = std::make_shared<int>(0);
    event.Add(this, [count] { ++*count; });
    counts.push_back(count);
    return static_cast<int>(counts.size()) - 1;
  }
  int Heard(int counter) const { return *counts.at(counter); }
  void Rich() { Prefs::SetInt(FakeSaver::kCoinsKey, 500); }

  // ---- The chess board

  static Ref<ChessBoardPieceDrag> Piece(char name) { return Find<ChessBoardPieceDrag>(fmt::format("piece_{}", name)); }
  static Ref<ChessBoardScroll> Strip() { return Find<ChessBoardScroll>("strip_area"); }
  static const BoardCells& Board() { return Find<story::who_is_who::ChessBoardControl>("chess")->Board(); }
  static bool Crossed(int row, int column) {
    return Find<SpriteRenderer>(fmt::format("cross_{}_{}", row, column))->IsEnabled();
  }
  /// Slides the strip so that the piece rests near the middle of the view.
  static void Bring(char name) {
    // The strip moves by the opposite of the piece's place: a piece at 8 needs the strip at -8.
    const Ref<Node> strip = Find("strip");
    strip->SetLocalPosition(Vec3(-Piece(name)->originLocPos.x, strip->LocalPosition().y, 0));
  }
  /// Picks the piece up by its middle and lets go with its anchor on that square, a little inside it.
  void Place(char name, int row, int column) {
    Bring(name);
    // The strip has just moved, so a frame passes before the collider's bounds are read.
    Step();
    const Ref<ChessBoardPieceDrag> piece = Piece(name);
    const Vec2 grip = piece->node->Get<Collider>()->Bounds().Centre();
    const auto& shape = piece->PieceDescription;
    const auto columns = static_cast<float>(shape.front().LineState.size());
    const auto rows = static_cast<float>(shape.size());
    const Vec2 half(columns * BoardCells::SquareSize / 2, -rows * BoardCells::SquareSize / 2);
    const Vec2 corner = Find("board")->LocalToWorld(BoardCells::SquarePosition(row, column)) + Vec2(0.15f, -0.15f);
    Drag(grip, corner + half);
    Wait(0.5);
  }
  static bool OnBoard(char name) { return Piece(name)->node->Parent() == Find("board"); }

 private:
  std::vector<std::shared_ptr<int>> counts;
};

}  // namespace test
