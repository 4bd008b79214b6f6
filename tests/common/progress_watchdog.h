#pragma once
// Stops a long randomised test that has stopped moving: if Doing() is not
// called for `limit`, it prints what was being done last and aborts, so a
// hang fails the test with its trail instead of running until ctest's timeout.
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

namespace kirivo::testing {

class ProgressWatchdog {
public:
    // `stuck` opens the line printed on a hang, e.g. "career monkey: no progress for".
    ProgressWatchdog(std::chrono::seconds limit, std::string stuck)
        : limit_(limit), stuck_(std::move(stuck)), thread_([this] { Watch(); }) {}
    ProgressWatchdog(const ProgressWatchdog&) = delete;
    ProgressWatchdog& operator=(const ProgressWatchdog&) = delete;
    ~ProgressWatchdog() {
        {
            std::lock_guard lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    void Doing(std::string what) {
        std::lock_guard lock(mutex_);
        doing_ = std::move(what);
        ++progress_;
    }

private:
    void Watch() {
        std::unique_lock lock(mutex_);
        long seen = -1;
        while (!done_) {
            if (wake_.wait_for(lock, limit_, [this] { return done_; })) return;
            if (progress_ == seen) {
                std::fprintf(stderr, "%s %lld s: %s\n", stuck_.c_str(), static_cast<long long>(limit_.count()),
                             doing_.c_str());
                std::fflush(stderr);
                std::abort();
            }
            seen = progress_;
        }
    }

    std::chrono::seconds limit_;
    std::string stuck_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    long progress_ = 0;
    std::string doing_;
    std::thread thread_;  // last: it starts watching once everything else is there
};

}  // namespace kirivo::testing
