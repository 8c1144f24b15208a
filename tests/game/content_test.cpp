/*
 * Checks that the baked data files parse, that their texts exist in every available language, and
 * that the labels of capitalised objects fit. Files lists the data on disk, ExpectEveryLanguage
 * searches a parsed tree for texts, and ExpectLabelsToFit measures a loaded object. Failures name
 * their file, node or entry, and one run can report many.
 */
#include <filesystem>

#include "engine/content/content.h"
#include "engine/text/locale.h"
#include "engine/ui/fit_text.h"
#include "support/game_stage.h"

// Holds everything in content/ to the rules that no single feature's tests would notice being broken.

namespace test {
namespace {

class ContentTest : public GameStage {
 protected:
  /// The baked data files with that ending, by their paths in the content.
  static std::vector<std::string> Files(std::string_view ending) {
    namespace fs = std::filesystem;
    // On Linux this link names the running binary, so the working directory does not matter.
    const fs::path root = fs::read_symlink("/proc/self/exe").parent_path() / "content";
    std::vector<std::string> paths;
    for (const auto& file : fs::recursive_directory_iterator(root)) {
      if (file.path().string().ends_with(ending)) paths.push_back(file.path().lexically_relative(root));
    }
    return paths;
  }

  static void ExpectEveryLanguage(const Data& data) {
    if (data.IsList()) std::ranges::for_each(data.Items(), ExpectEveryLanguage);
    if (!data.IsMap()) return;
    // A map with en or es counts as one translated text. Any other map is only structure, and its
    // values are searched in turn.
    if (!data.Find("en") && !data.Find("es")) {
      for (const auto& entry : data.Entries()) ExpectEveryLanguage(entry.value);
      return;
    }
    for (const LocaleInfo& locale : Locale::Available()) {
      EXPECT_TRUE(data.Find(locale.code)) << data.File() << ":" << data.Line() << " lacks " << locale.code;
    }
  }

  static void ExpectLabelsToFit(const Node& root) {
    for (int index = 0; index < std::ssize(Locale::Available()); ++index) {
      Locale::Select(index);
      // Fitted again for each language before anything is measured, as the size left by the last
      // one may not suit.
      for (const Ref<FitText>& fit : root.GetAllInChildren<FitText>()) fit->Fit();
      for (const Ref<Label>& label : root.GetAllInChildren<Label>()) {
        if (label->Text().empty() || !label->Overflows()) continue;
        ADD_FAILURE() << label->node->Path() << " overflows in " << Locale::Selected().code << ": " << label->Text();
      }
    }
  }
};

TEST_F(ContentTest, EveryFileParsesAndEveryLineIsInEveryLanguage) {
  ASSERT_FALSE(Files(".yaml").empty());
  for (const std::string& path : Files(".yaml")) ExpectEveryLanguage(Content::ReadYaml(path));
  for (const std::string& path : Files(".json")) EXPECT_TRUE(Json::Parse(Content::ReadFile(path))) << path;
}

TEST_F(ContentTest, EveryCapitalisedObjectLoadsAndItsWordsFit) {
  SaveProgressUpTo(LocName::AlarmCall);
  Boot();
  for (const Content::Entry& entry : Content::All(ContentKind::Object)) {
    if (!std::isupper(entry.name.front())) continue;
    SCOPED_TRACE(entry.path + ": " + entry.name);
    try {
      const Ref<Node> root = InstantiateInactive(Template::From(entry.name, Content::Definition(entry)));
      ExpectLabelsToFit(*root);
      root->Destroy();
    } catch (const std::exception& error) {
      ADD_FAILURE() << error.what();
    }
    Step();
    // The trace still names the entry here, so errors from its loading and from the frame after
    // its removal are put down to it.
    for (const std::string& error : TakeErrors()) ADD_FAILURE() << error;
  }
}

}  // namespace
}  // namespace test
