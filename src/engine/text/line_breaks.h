#pragma once

#include "engine/text/shaped_text.h"

namespace engine {

/// Characters from `begin` up to `end`; those from there up to `next` are the spaces or the line feed that it ends in.
struct TextLine {
  int begin, end, next;
  float width;  ///< Ems.
  bool cutsWord;
};

/// As much as fits into `width` ems, and always something.
TextLine BreakLine(const ShapedText& text, int begin, float width);

template <class Visit>
void ForEachLine(const ShapedText& text, float width, Visit visit) {
  for (int begin = 0; begin < std::ssize(text.characters);) {
    const TextLine line = BreakLine(text, begin, width);
    visit(line);
    begin = line.next;
  }
}

}  // namespace engine
