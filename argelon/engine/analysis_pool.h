#pragma once
// Independent analyses spread over the machine's cores: a few worker threads,
// each with its own workspace, that take tasks by index until none is left.
// Batch sweeps and the optimizer use it; the screens keep their step-by-step
// order and never do.
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "argelon/engine/analysis.h"

namespace argelon {

class AnalysisPool {
  public:
    // A task: the index to compute and the workspace of the thread running it.
    using Task = std::function<void(int index, AnalysisWorkspace& workspace)>;

    // `threads` in all, the caller's own included; 0 takes the cores the
    // machine has, 1 runs every task on the caller's thread.
    explicit AnalysisPool(int threads = 0);
    ~AnalysisPool();
    AnalysisPool(const AnalysisPool&) = delete;
    AnalysisPool& operator=(const AnalysisPool&) = delete;

    int threads() const { return static_cast<int>(workers_.size()) + 1; }

    // Runs task(i) for i = 0..count-1 and returns when all are done. When tasks
    // throw, the exception of the lowest index is rethrown (the one a run in
    // order would have met first).
    void run(int count, const Task& task);

  private:
    struct Shared;
    void worker_loop(int worker);
    static void work_on(Shared& s, AnalysisWorkspace& workspace);

    std::unique_ptr<Shared> shared_;
    std::vector<std::unique_ptr<AnalysisWorkspace>> workspaces_;  // [0] is the caller's
    std::vector<std::thread> workers_;
};

}  // namespace argelon
