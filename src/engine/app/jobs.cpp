/*
 * Keeps worker jobs and posted actions in one list of pending completions. A worker writes into an
 * outcome it shares with the job, and `Deliver` calls the completions that are ready, in the order
 * they were added.
 */
#include "engine/app/jobs.h"

#include <atomic>

namespace engine {

struct Jobs::Job {
  /// All that the worker shares with the main thread.
  struct Outcome {
    std::string error;
    std::atomic<bool> ready = false;
  };

  Callback<const std::string&> done;
  std::shared_ptr<Outcome> outcome;  ///< Null for a posted action.
};

Jobs::Jobs(Workers& workers) : workers(workers) {}
Jobs::~Jobs() = default;

void Jobs::Run(std::function<void()> work, Callback<const std::string&> done) {
  const auto outcome = std::make_shared<Job::Outcome>();
  Get().jobs.push_back(std::make_shared<Job>(std::move(done), outcome));
  Get().workers.Run([work = std::move(work), outcome] {
    try {
      work();
    } catch (const std::exception& error) {
      outcome->error = *error.what() ? error.what() : "The work failed";
    }
    // Stored last, since it tells `Deliver` that `error` is complete.
    outcome->ready = true;
  });
}

void Jobs::Post(Action action) {
  Get().jobs.push_back(
      std::make_shared<Job>(Callback<const std::string&>::Unowned([action](const std::string&) { action(); })));
}

void Jobs::Deliver() {
  // The count is fixed first, so a job added by a completion waits for the next call.
  for (size_t i = 0, count = jobs.size(); i < count; ++i) {
    if (jobs[i]->outcome && !jobs[i]->outcome->ready) continue;
    // The move leaves a null for the erase below, and `job` stays valid if `done` grows the
    // vector.
    const auto job = std::move(jobs[i]);
    job->done(job->outcome ? job->outcome->error : std::string());
  }
  std::erase(jobs, nullptr);
}

}  // namespace engine
