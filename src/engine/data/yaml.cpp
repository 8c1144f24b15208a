/*
 * Turns YAML text into a `Data` tree by listening to the events of yaml-cpp. A start event pushes
 * a container onto `open`, the values that follow are collected in it, and its end event packs
 * them into one value for the container beneath, or for the document if none is left. Syntax
 * errors from the parser are rethrown as a `ContentError` with file and line, like the reader's
 * own refusals.
 */
#include <fmt/format.h>
#include <yaml-cpp/eventhandler.h>
#include <yaml-cpp/yaml.h>

#include <sstream>

#include "engine/data/data.h"

namespace engine {
namespace {

/// Builds `Data` from the parser's events, refusing whatever YAML would otherwise guess at.
class StrictReader : public YAML::EventHandler {
 public:
  StrictReader(std::string_view text, std::string file)
      : text(text), file(std::make_shared<const std::string>(std::move(file))) {}

  // Marks count lines from 0, while messages count from 1.
  Data PlaceOf(const YAML::Mark& mark) const { return Data::Place(file, mark.line + 1); }

  Data document;

 private:
  struct Open {
    Data place;
    bool isMap;
    std::vector<Data> items;  ///< Keys and values alternate in a map.
  };

  void OnDocumentStart(const YAML::Mark& mark) override {
    if (!document.IsNull()) PlaceOf(mark).Fail("a file holds one document");
  }
  void OnDocumentEnd() override {}
  void OnAlias(const YAML::Mark& mark, YAML::anchor_t) override { PlaceOf(mark).Fail("aliases are not allowed"); }

  void OnNull(const YAML::Mark& mark, YAML::anchor_t) override {
    // The parser reports a written null and a value left out by the same event, so the character
    // at the mark has to tell them apart.
    const bool isWritten = static_cast<size_t>(mark.pos) < text.size() && text[mark.pos] == '~';
    if (!isWritten && !open.empty()) {
      const Open& top = open.back();
      // In a map, an even count means that a key is due here; an odd one means that the last item
      // is a key still waiting for its value.
      if (!top.isMap || top.items.size() % 2 == 0) PlaceOf(mark).Fail("a value is missing");
      const Data& key = top.items.back();
      // In `colour: #fff` the value is taken for a comment, and in `{say: hi, there}` the word
      // after the comma becomes a key of its own. Both end up here.
      key.Fail(fmt::format("\"{}\" has no value; quote colours, and words with a comma", key.Text()));
    }
    Add(PlaceOf(mark));
  }

  void OnScalar(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                const std::string& value) override {
    Add(Data::Scalar(value, Plain(mark, tag, anchor)));
  }

  void OnSequenceStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                       YAML::EmitterStyle::value) override {
    open.push_back({Plain(mark, tag, anchor), false});
  }

  void OnMapStart(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor,
                  YAML::EmitterStyle::value) override {
    open.push_back({Plain(mark, tag, anchor), true});
  }

  // The list is made before `Close` pops the entry that its items and place come from.
  void OnSequenceEnd() override { Close(Data::List(std::move(open.back().items), open.back().place)); }

  void OnMapEnd() override {
    const std::vector<Data>& items = open.back().items;
    std::vector<Data::Entry> entries;
    for (size_t i = 0; i + 1 < items.size(); i += 2) {
      // `Text` also refuses a key that is null, a list or a map.
      const std::string& key = items[i].Text();
      for (const Data::Entry& earlier : entries) {
        if (earlier.key.Text() == key) items[i].Fail(fmt::format("\"{}\" is written twice", key));
      }
      entries.push_back({items[i], items[i + 1]});
    }
    Close(Data::Map(std::move(entries), open.back().place));
  }

  Data Plain(const YAML::Mark& mark, const std::string& tag, YAML::anchor_t anchor) const {
    // Untagged values come with a tag of at most one sign, "?" or, if quoted, "!", so only a
    // longer one counts as a tag.
    if (anchor != YAML::NullAnchor || tag.size() > 1) PlaceOf(mark).Fail("anchors and tags are not allowed");
    return PlaceOf(mark);
  }

  void Close(Data value) {
    open.pop_back();
    Add(std::move(value));
  }

  // Closing a container comes through here as well, after the pop, so the finished value lands in
  // its parent.
  void Add(Data value) { (open.empty() ? document : open.back().items.emplace_back()) = std::move(value); }

  std::string_view text;
  std::shared_ptr<const std::string> file;
  std::vector<Open> open;
};

}  // namespace

Data ParseYaml(std::string_view text, std::string file) {
  StrictReader reader(text, std::move(file));
  reader.document = reader.PlaceOf({});
  try {
    std::istringstream stream{std::string(text)};
    YAML::Parser parser(stream);
    // A second call only finds out whether there is a second document.
    if (parser.HandleNextDocument(reader)) parser.HandleNextDocument(reader);
  } catch (const YAML::Exception& error) {
    reader.PlaceOf(error.mark).Fail(error.msg);
  }
  return reader.document;
}

}  // namespace engine
