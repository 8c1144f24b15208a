/*
 * Cuts a long message into pages at sentence ends, taking each tag as one unit. Sentences come off
 * the front one by one and are packed greedily into pages. Pages then repairs the cuts from front
 * to back, since what a page must begin with depends on the finished page before it.
 */
#include "core/narrative/typing/dialogs_message_splitter.h"

#include <algorithm>

#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace core {
namespace {

using namespace engine;
using Texts = std::vector<std::u32string>;

constexpr std::u32string_view kSeparators = U".?!/。";
/// What may follow a separator and still belong to its sentence.
constexpr std::u32string_view kSentenceTail = U".?!。)]\"'”’»";

/// Takes a whole tag, or else one character, off a text that is not empty.
std::u32string_view Take(std::u32string_view& text) {
  const auto tag = Tag::At(text);
  const std::u32string_view taken = text.substr(0, tag ? tag->length : 1);
  text.remove_prefix(taken.size());
  return taken;
}

// A run of dots ends at its last one, so "Wait... No." gives "Wait..." and " No.". Other runs
// break at once: "What?!" gives "What?" and "!", which Pages joins again if they land on different
// pages.
std::u32string TakeSentence(std::u32string_view& text) {
  std::u32string sentence;
  while (!text.empty()) {
    const std::u32string_view taken = Take(text);
    if (taken != U"/") sentence += taken;
    const bool isInEllipsis = taken == U"." && text.starts_with('.');
    if (kSeparators.find(taken.front()) != kSeparators.npos && !isInEllipsis) break;
  }
  return sentence;
}

// With a limit of 10, "Hi. Go on. Stop." gives "Hi. Go on." (3 + 7) and " Stop.". Tags count
// towards the limit, and an empty message gives one empty page.
Texts Split(std::u32string_view message, size_t maxCharacters) {
  Texts pages{TakeSentence(message)};
  while (!message.empty()) {
    const std::u32string sentence = TakeSentence(message);
    if (pages.back().size() + sentence.size() > maxCharacters) pages.emplace_back();
    pages.back() += sentence;
  }
  return pages;
}

bool StartsWithSentenceTail(std::u32string_view text) {
  const auto tag = Tag::At(text);
  return tag ? tag->closes : !text.empty() && kSentenceTail.find(text.front()) != kSentenceTail.npos;
}

/// The opening tags that are still in force at the end of a text.
std::u32string TagsLeftOpen(std::u32string_view text) {
  Texts open;
  while (!text.empty()) {
    const std::u32string_view taken = Take(text);
    const auto tag = Tag::At(taken);
    if (!tag) continue;
    // The nearest opening tag of the same kind is the one that closes. A closing tag without a
    // partner is ignored.
    const auto partner =
        std::find_if(open.rbegin(), open.rend(), [&](const auto& other) { return Tag::At(other)->kind == tag->kind; });
    if (!tag->closes) {
      open.emplace_back(taken);
    } else if (partner != open.rend()) {
      open.erase(std::prev(partner.base()));
    }
  }
  std::u32string tags;
  for (const auto& tag : open) tags += tag;
  return tags;
}

std::vector<std::string> Encode(const Texts& texts) {
  std::vector<std::string> encoded;
  for (const auto& text : texts) encoded.push_back(utf8::Encode(text));
  return encoded;
}

}  // namespace

std::vector<std::string> DialogsMessageSplitter::SplitMessageCustom(std::string_view message, int maxCharacters) {
  return Encode(Split(utf8::Decode(message), maxCharacters));
}

std::vector<std::string> DialogsMessageSplitter::Pages(std::string_view message, int maxCharacters) {
  if (utf8::Length(message) <= maxCharacters) return {std::string(message)};

  Texts pages;
  for (const std::u32string& page : Split(utf8::Decode(message), maxCharacters)) {
    // The tail goes back first, so that a closing tag in it counts when the open tags are gathered
    // below. The moved tail and the repeated tags can both take a page past the limit.
    std::u32string_view rest = page;
    while (!pages.empty() && StartsWithSentenceTail(rest)) pages.back() += Take(rest);
    while (!rest.empty() && utf8::IsSpace(rest.front())) rest.remove_prefix(1);
    // The page before already begins with the tags that it inherited, so looking at it alone is
    // enough even for a tag opened several pages back. A page with nothing left is dropped.
    if (!rest.empty()) pages.push_back(TagsLeftOpen(pages.empty() ? U"" : pages.back()).append(rest));
  }
  return Encode(pages);
}

}  // namespace core
