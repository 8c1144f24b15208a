/*
 * Reads XML through libxml2 into a tree of elements, and writes such a tree back as markup.
 * ParseXml copies everything out of the library's document, so the tree outlives it. Namespace
 * prefixes are dropped on the way in, and special characters are escaped on the way out. Each
 * element carries its file and line, from which Fail builds its message.
 */
#include "bake/drawing/element.h"

#include <fmt/format.h>
#include <libxml/parser.h>

#include <algorithm>
#include <memory>
#include <sstream>

#include "engine/base/error.h"

namespace bake {
namespace {

std::string Text(const xmlChar* text) { return text ? reinterpret_cast<const char*>(text) : ""; }

// Numeric references work in text and attributes alike: "<" becomes "&#60;". Single quotes can
// stay, as OpeningTag puts values in double ones.
std::string Escaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    if (std::string_view("<>&\"").find(c) == std::string_view::npos) {
      escaped += c;
    } else {
      escaped += fmt::format("&#{};", int{c});
    }
  }
  return escaped;
}

/// "href" for "xlink:href", whether or not the file declares the prefix.
std::string LocalName(const xmlChar* name) {
  const std::string text = Text(name);
  // Without a colon, `find` returns npos, and adding 1 wraps it to 0, which keeps the whole name.
  return text.substr(text.find(':') + 1);
}

Element Convert(const xmlNode& node, const std::string& file) {
  Element element{.tag = LocalName(node.name), .file = file, .line = node.line};
  for (const xmlAttr* attribute = node.properties; attribute; attribute = attribute->next) {
    element.attributes[LocalName(attribute->name)] = attribute->children ? Text(attribute->children->content) : "";
  }
  for (const xmlNode* child = node.children; child; child = child->next) {
    // Comments and processing instructions match neither test and are dropped.
    if (child->type == XML_ELEMENT_NODE) element.children.push_back(Convert(*child, file));
    if (child->type == XML_TEXT_NODE) {
      element.children.push_back({.text = Text(child->content), .file = file, .line = node.line});
    }
  }
  return element;
}

void KeepFirstProblem(void* parser, xmlError* error) {
  auto& problem = *static_cast<std::string*>(static_cast<xmlParserCtxt*>(parser)->_private);
  // Lesser errors, such as an undeclared prefix, do not stop the parse. Later fatal ones often
  // just follow from the first.
  if (error->level != XML_ERR_FATAL || !problem.empty()) return;
  const std::string_view message = error->message;
  problem = fmt::format("{}: {}", error->line, message.substr(0, message.find('\n')));
}

}  // namespace

const std::string& Element::operator[](const std::string& attribute) const {
  // Static, because the caller gets a reference that must outlive the call.
  static const std::string kAbsent;
  const auto found = attributes.find(attribute);
  return found == attributes.end() ? kAbsent : found->second;
}

bool Element::HasClass(std::string_view name) const {
  // The spaces on both sides make whole words match, so "mark" is not found in "bookmark".
  return fmt::format(" {} ", (*this)["class"]).find(fmt::format(" {} ", name)) != std::string::npos;
}

std::vector<float> Element::Numbers(const std::string& attribute, size_t count) const {
  if (!attributes.contains(attribute)) return {};
  std::string words = (*this)[attribute];
  std::ranges::replace(words, ',', ' ');
  std::istringstream in(words);
  std::vector<float> numbers(count);
  for (float& number : numbers) in >> number;
  // Too few numbers fail the stream, and anything left over is caught by the extra read. For a
  // count of 2, "1,2" passes, while "1", "1 2 3" and "1 2px" fail, as does an empty value.
  if (std::string rest; !in || in >> rest) {
    Fail(fmt::format("{}=\"{}\" should be {} numbers", attribute, (*this)[attribute], count));
  }
  return numbers;
}

std::string Element::OpeningTag() const {
  std::string markup = "<" + tag;
  // The map keeps names sorted, so the order in which attributes were written does not change the
  // markup.
  for (const auto& [name, value] : attributes) markup += fmt::format(" {}=\"{}\"", name, Escaped(value));
  return markup + ">";
}

std::string Element::Markup() const {
  if (tag.empty()) return Escaped(text);
  std::string markup = OpeningTag();
  for (const Element& child : children) markup += child.Markup();
  return markup + "</" + tag + ">";
}

void Element::Fail(std::string_view problem) const {
  throw engine::ContentError(fmt::format("{}:{}: {}", file, line, problem));
}

Element ParseXml(std::string_view text, const std::string& file) {
  const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> parser(xmlNewParserCtxt(), xmlFreeParserCtxt);
  std::string problem;
  parser->_private = &problem;
  parser->sax->serror = KeepFirstProblem;
  // CDATA has to arrive as plain text nodes, since Convert would skip it otherwise.
  const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
      xmlCtxtReadMemory(parser.get(), text.data(), text.size(), nullptr, nullptr, XML_PARSE_NONET | XML_PARSE_NOCDATA),
      xmlFreeDoc);
  // `problem` already begins with its line number.
  if (!document) throw engine::ContentError(file + ":" + (problem.empty() ? "1: this is not XML" : problem));
  return Convert(*xmlDocGetRootElement(document.get()), file);
}

}  // namespace bake
