#include "engine/content/assets.h"

#include "engine/app/engine.h"
#include "engine/app/jobs.h"
#include "engine/content/blueprint.h"
#include "engine/content/content.h"

namespace engine {
namespace {

/// Of textures on their way to the graphics device; each takes about a millisecond.
constexpr int kSlicesPerFrame = 4;

}  // namespace

/// Hosts the routine that loads, so that dropping the last `AssetLoad` gives up.
struct AssetLoad::State : Object {
  Routine Load(std::string key, bool isMissing);
  /// Keeps the first error of any.
  Routine RunOnWorkers(std::vector<std::function<void()>> works, float progressGained);

  Template result;
  std::string error;
  float progress = 0;
  bool done = false;
};

Routine AssetLoad::State::RunOnWorkers(std::vector<std::function<void()>> works, float progressGained) {
  const auto left = std::make_shared<size_t>(works.size());
  const float share = progressGained / static_cast<float>(std::max<size_t>(works.size(), 1));
  for (auto& work : works) {
    Jobs::Run(std::move(work), {this, [this, left, share](const std::string& problem) {
                                  if (error.empty()) error = problem;
                                  progress += share;
                                  --*left;
                                }});
  }
  co_await Until([left] { return *left == 0; });
}

Routine AssetLoad::State::Load(std::string key, bool isMissing) {
  const auto expanded = std::make_shared<Template>();
  std::vector<std::function<void()>> works{[=] {
    if (isMissing) throw engine::Error("\"" + key + "\" could not be read");
    *expanded = Template::Named(key);
  }};
  co_await RunOnWorkers(std::exchange(works, {}), 0.2f);

  std::vector<const Texture*> pages;
  if (*expanded && Engine::GetPlatform().graphics) {
    for (const auto& drawing : expanded->blueprint->preloads.drawings) {
      for (const auto& page : drawing->pages) {
        pages.push_back(page.get());
        works.emplace_back([drawing, page = page.get()] { page->Decode(); });
      }
    }
  }
  co_await RunOnWorkers(std::move(works), 0.7f);

  if (error.empty()) {
    int slices = 0;
    for (const Texture* page : pages) {
      while (!page->UploadSome()) {
        if (++slices % kSlicesPerFrame == 0) co_await NextFrame();
      }
    }
    result = *expanded;
  }
  progress = 1;
  done = true;
}

bool AssetLoad::IsDone() const { return !state || state->done; }

float AssetLoad::Progress() const { return state ? state->progress : 1; }

const std::string& AssetLoad::Error() const {
  static const std::string released = "The asset was released";
  return state ? state->error : released;
}

const Template& AssetLoad::Result() const {
  static const Template nothing;
  return state ? state->result : nothing;
}

AssetLoad Assets::Load(const std::string& key) {
  const auto state = std::make_shared<AssetLoad::State>();
  state->StartRoutine(state->Load(key, std::ranges::count(Get().faults.missing, key) > 0));
  return AssetLoad(state);
}

void Assets::DownloadSize(const std::string& key, Callback<std::optional<int64_t>> answer) {
  constexpr int64_t kPretendedSize = 1 << 20;
  std::optional<int64_t> size;
  if (Content::Find(ContentKind::Object, key)) {
    size = std::ranges::count(Get().faults.notDownloaded, key) ? kPretendedSize : 0;
  }
  Jobs::Post(Action::Unowned([answer, size] { answer(size); }));
}

}  // namespace engine
