#include "engine/content/assets.h"

#include "engine/app/engine.h"
#include "engine/app/jobs.h"
#include "engine/content/blueprint.h"
#include "engine/content/content.h"

namespace engine {
namespace {

/// Of textures on their way to the graphics device; each takes about a millisecond.
constexpr int kSlicesPerFrame = 4;

/// Starts decoding every page on the workers as soon as the template is known, rather than a frame later, when the
/// main thread hears of it. A page that fails here is decoded again by the load, which then reports the error.
void DecodeAhead(const Blueprint& blueprint, Workers& workers) {
  for (const std::shared_ptr<const Drawing>& drawing : blueprint.preloads.drawings) {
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
  /// Keeps the first error of any.
  Signal RunOnWorker(std::function<void()> work, float progressGained);
  /// Each is uploaded as soon as it is decoded, while the workers go on with the next ones.
  Routine LoadPages(std::shared_ptr<const Blueprint> blueprint);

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

Routine AssetLoad::State::LoadPages(std::shared_ptr<const Blueprint> blueprint) {
  size_t count = 0;
  for (const auto& drawing : blueprint->preloads.drawings) count += drawing->pages.size();

  std::vector<std::pair<const Texture*, Signal>> pages;
  for (const auto& drawing : blueprint->preloads.drawings) {
    for (const auto& page : drawing->pages) {
      const auto decode = [drawing, page = page.get()] { page->Decode(); };
      pages.emplace_back(page.get(), RunOnWorker(decode, 0.7f / static_cast<float>(count)));
    }
  }

  int slices = 0;
  for (const auto& [page, decoded] : pages) {
    if (!decoded.IsRaised()) co_await decoded;
    for (bool isUp = false; !isUp && error.empty();) {
      isUp = page->UploadSome();
      if (++slices % kSlicesPerFrame == 0) co_await NextFrame();
    }
  }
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
  if (*expanded && Engine::GetPlatform().graphics) co_await LoadPages(expanded->blueprint);

  if (error.empty()) result = *expanded;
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
