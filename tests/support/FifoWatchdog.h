// For the tests of files that may be FIFOs: should the game ever wait on the
// FIFO, the watchdog opens it for writing after a while, which lets the game
// go on, and tells the test, rather than hang the test run.
#pragma once

#include <atomic>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

class FifoWatchdog {
 public:
  // Watches `fifo` from now until the watchdog goes.
  explicit FifoWatchdog(std::filesystem::path fifo);
  ~FifoWatchdog();
  FifoWatchdog(const FifoWatchdog&) = delete;
  FifoWatchdog& operator=(const FifoWatchdog&) = delete;

  // Whether the FIFO had to be opened to let the game go on.
  bool Released() const { return released_; }

 private:
  void Watch();

  std::filesystem::path fifo_;
  std::mutex mutex_;
  std::condition_variable woken_;
  bool done_ = false;
  std::atomic<bool> released_{false};
  std::thread thread_;
};
