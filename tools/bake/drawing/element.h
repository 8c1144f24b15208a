#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

/// An XML element that remembers where it was written. One without a tag is a stretch of text.
struct Element {
  /// Empty when absent.
  const std::string& operator[](const std::string& attribute) const;
  bool HasClass(std::string_view name) const;
  /// An attribute of exactly `count` numbers; empty when absent.
  std::vector<float> Numbers(const std::string& attribute, size_t count) const;

  std::string OpeningTag() const;
  std::string Markup() const;
  [[noreturn]] void Fail(std::string_view problem) const;

  std::string tag;
  std::map<std::string, std::string> attributes;
  std::vector<Element> children;
  std::string text;
  std::string file;
  int line = 0;
};

/// Throws a `ContentError` for anything that is not well formed.
Element ParseXml(std::string_view text, const std::string& file);

}  // namespace bake
