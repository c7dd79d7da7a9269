#include "argelon/engine/analysis_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <mutex>

namespace argelon {

namespace {

// More threads than this gain nothing on the 21 steps of a sweep at most.
constexpr int kMaxThreads = 8;

}  // namespace

struct AnalysisPool::Shared {
    std::mutex mutex;
    std::condition_variable start;
    std::condition_variable done;
    std::uint64_t generation = 0;  // one more for every run
    bool quit = false;
    int busy = 0;  // workers still on the current run
    const Task* task = nullptr;
    int count = 0;
    std::atomic<int> next{0};
    std::vector<std::exception_ptr> errors;
};

AnalysisPool::AnalysisPool(int threads) : shared_(std::make_unique<Shared>()) {
    if (threads <= 0) {
        threads = static_cast<int>(std::thread::hardware_concurrency());
    }
    threads = std::clamp(threads, 1, kMaxThreads);
    for (int t = 0; t < threads; ++t) {
        workspaces_.push_back(std::make_unique<AnalysisWorkspace>());
    }
    for (int w = 1; w < threads; ++w) {
        workers_.emplace_back([this, w] { worker_loop(w); });
    }
}

AnalysisPool::~AnalysisPool() {
    {
        const std::lock_guard<std::mutex> lock(shared_->mutex);
        shared_->quit = true;
    }
    shared_->start.notify_all();
    for (std::thread& t : workers_) {
        t.join();
    }
}

void AnalysisPool::work_on(Shared& s, AnalysisWorkspace& workspace) {
    for (;;) {
        const int i = s.next.fetch_add(1);
        if (i >= s.count) {
            return;
        }
        try {
            (*s.task)(i, workspace);
        } catch (...) {
            s.errors[static_cast<std::size_t>(i)] = std::current_exception();
        }
    }
}

void AnalysisPool::worker_loop(int worker) {
    Shared& s = *shared_;
    std::uint64_t seen = 0;
    for (;;) {
        std::unique_lock<std::mutex> lock(s.mutex);
        s.start.wait(lock, [&] { return s.quit || s.generation != seen; });
        if (s.quit) {
            return;
        }
        seen = s.generation;
        lock.unlock();
        work_on(s, *workspaces_[static_cast<std::size_t>(worker)]);
        lock.lock();
        if (--s.busy == 0) {
            s.done.notify_one();
        }
    }
}

void AnalysisPool::run(int count, const Task& task) {
    if (count <= 0) {
        return;
    }
    if (workers_.empty() || count == 1) {
        for (int i = 0; i < count; ++i) {
            task(i, *workspaces_.front());
        }
        return;
    }
    Shared& s = *shared_;
    {
        const std::lock_guard<std::mutex> lock(s.mutex);
        s.task = &task;
        s.count = count;
        s.next.store(0);
        s.errors.assign(static_cast<std::size_t>(count), nullptr);
        s.busy = static_cast<int>(workers_.size());
        ++s.generation;
    }
    s.start.notify_all();
    work_on(s, *workspaces_.front());
    {
        std::unique_lock<std::mutex> lock(s.mutex);
        s.done.wait(lock, [&] { return s.busy == 0; });
        s.task = nullptr;
    }
    for (const std::exception_ptr& e : s.errors) {
        if (e) {
            std::rethrow_exception(e);
        }
    }
}

}  // namespace argelon
