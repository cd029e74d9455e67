/*
 * From construction a thread waits up to ten seconds for the destructor's signal. If none comes,
 * it marks the watchdog released and briefly opens the FIFO for writing, which lets a reader
 * blocked on opening it go on.
 */
#include "support/FifoWatchdog.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <utility>

namespace {

// Far longer than any read of a small file takes.
constexpr auto kHangAfter = std::chrono::seconds(10);

}  // namespace

FifoWatchdog::FifoWatchdog(std::filesystem::path fifo)
    : fifo_(std::move(fifo)), thread_([this] { Watch(); }) {}

FifoWatchdog::~FifoWatchdog() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  woken_.notify_one();
  thread_.join();
}

void FifoWatchdog::Watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (woken_.wait_for(lock, kHangAfter, [this] { return done_; })) return;
  released_ = true;
  // O_NONBLOCK makes the open fail at once, instead of hanging, when no reader has the FIFO open.
  const int writer = open(fifo_.c_str(), O_WRONLY | O_NONBLOCK);
  if (writer >= 0) close(writer);
}
