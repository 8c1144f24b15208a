#include "engine/content/assets.h"

#include "engine/app/engine.h"
#include "engine/app/jobs.h"
#include "engine/content/blueprint.h"
#include "engine/content/content.h"

namespace engine {
namespace {

/// Those that it shows at once first, and each group in the order of the objects that first use them.
std::vector<std::shared_ptr<const Drawing>> InOrderOfNeed(const Preloads& preloads) {
  std::vector<std::shared_ptr<const Drawing>> drawings = preloads.inOrder;
  std::ranges::stable_partition(drawings, [&](const auto& drawing) { return preloads.shownAtOnce.contains(drawing); });
  return drawings;
}

/// Starts decoding every page on the workers as soon as the template is known, rather than a frame later, when the
/// main thread hears of it. A page that fails here is decoded again by the load, which then reports the error.
void DecodeAhead(const Blueprint& blueprint, Workers& workers) {
  for (const std::shared_ptr<const Drawing>& drawing : InOrderOfNeed(blueprint.preloads)) {
    for (const auto& page : drawing->pages) {
      workers.Run([drawing, page = page.get()] {
        try {
          page->Decode();
        } catch (const std::exception&) {
        }
      });
    }
  }
}

}  // namespace

/// Hosts the routine that loads, so that dropping the last `AssetLoad` gives up.
struct AssetLoad::State : Object {
  Routine Load(std::string key, bool isMissing);
  Routine Prepare(Template source);
  /// Keeps the first error of any.
  Signal RunOnWorker(std::function<void()> work, float progressGained);
  /// Each goes up as soon as it is decoded, within the frames' shares, while the workers go on with the next ones.
  /// Those that the template shows at once go first; the load is done when they are up and every page is decoded,
  /// and the others follow while it is held.
  Routine LoadPages(Template expanded);
  void Finish(const Template& expanded);

  Template result;
  std::string error;
  float progress = 0;
  bool done = false;
};

Signal AssetLoad::State::RunOnWorker(std::function<void()> work, float progressGained) {
  const Signal finished;
  Jobs::Run(std::move(work), {this, [this, finished, progressGained](const std::string& problem) {
                                if (error.empty()) error = problem;
                                progress += progressGained;
                                finished.Raise();
                              }});
  return finished;
}

Routine AssetLoad::State::LoadPages(Template expanded) {
  const Preloads& preloads = expanded.blueprint->preloads;
  size_t count = 0;
  for (const auto& drawing : preloads.inOrder) count += drawing->pages.size();

  struct Page {
    const Texture* texture;
    Signal decoded;
    bool isShownAtOnce;
  };
  std::vector<Page> pages;
  for (const auto& drawing : InOrderOfNeed(preloads)) {
    for (const auto& page : drawing->pages) {
      const auto decode = [drawing, page = page.get()] { page->Decode(); };
      const float share = 0.7f / static_cast<float>(count);
      pages.push_back({page.get(), RunOnWorker(decode, share), preloads.shownAtOnce.contains(drawing)});
    }
  }

  // The others wait for the frame after the one in which it is done, which is left to whoever builds from it.
  const auto isUp = [this](const Page& page) {
    return (done || page.isShownAtOnce) && page.decoded.IsRaised() && page.texture->UploadSome();
  };
  const auto isWanted = [](const Page& page) { return page.isShownAtOnce || !page.decoded.IsRaised(); };
  while (error.empty()) {
    std::erase_if(pages, isUp);
    if (!done && std::ranges::none_of(pages, isWanted)) Finish(expanded);
    if (pages.empty()) break;
    co_await NextFrame();
  }
}

void AssetLoad::State::Finish(const Template& expanded) {
  if (error.empty()) result = expanded;
  progress = 1;
  done = true;
}

Routine AssetLoad::State::Load(std::string key, bool isMissing) {
  const auto expanded = std::make_shared<Template>();
  Workers* const decoders = Engine::GetPlatform().graphics ? Engine::GetPlatform().workers : nullptr;
  const auto expand = [=] {
    if (isMissing) throw engine::Error("\"" + key + "\" could not be read");
    *expanded = Template::Named(key);
    if (decoders) DecodeAhead(*expanded->blueprint, *decoders);
  };
  co_await RunOnWorker(expand, 0.2f);
  if (*expanded && Engine::GetPlatform().graphics) co_await LoadPages(*expanded);
  if (!done) Finish(*expanded);
}

Routine AssetLoad::State::Prepare(Template source) {
  co_await NextFrame();
  if (source && Engine::GetPlatform().graphics) co_await LoadPages(source);
  if (!done) Finish(source);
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

AssetLoad Assets::Prepare(const Template& source) {
  const auto state = std::make_shared<AssetLoad::State>();
  state->StartRoutine(state->Prepare(source));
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
