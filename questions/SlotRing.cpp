#include "questions/SlotRing.h"

#include <chrono>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {

// How long the taker watches for a slot before it sleeps: longer than a thread takes to
// wake, shorter than the filling of a slot.
constexpr std::chrono::microseconds kWatch{50};

void Pause() {
#if defined(__SSE2__)
  _mm_pause();
#endif
}

}  // namespace

std::optional<std::size_t> SlotRing::SlotToFill() {
  std::unique_lock lock(mutex);
  if (InUse() == slots && !stopped) {
    // Woken when half the slots are free, not for each one: the taker has the other half
    // to work on meanwhile.
    fillerWaits = true;
    freed.wait(lock, [this] { return stopped || InUse() <= slots / 2; });
    fillerWaits = false;
  }
  if (stopped) return std::nullopt;
  return filledCount % slots;
}

void SlotRing::Filled() {
  bool wake = false;
  {
    const std::lock_guard lock(mutex);
    filledCount.fetch_add(1, std::memory_order_release);
    wake = takerWaits;
  }
  if (wake) filled.notify_one();
}

std::size_t SlotRing::SlotToTake() {
  if (taking) {
    bool wake = false;
    {
      const std::lock_guard lock(mutex);
      freedCount.fetch_add(1, std::memory_order_relaxed);
      wake = fillerWaits && InUse() <= slots / 2;
    }
    if (wake) freed.notify_one();
  }
  taking = true;
  // A slot about to be filled is watched for rather than slept on: waking takes longer.
  const auto watchEnd = std::chrono::steady_clock::now() + kWatch;
  while (!AnyFilled() && std::chrono::steady_clock::now() < watchEnd) Pause();
  if (!AnyFilled()) {
    std::unique_lock lock(mutex);
    takerWaits = true;
    filled.wait(lock, [this] { return AnyFilled(); });
    takerWaits = false;
  }
  return freedCount % slots;
}

void SlotRing::Stop() {
  {
    const std::lock_guard lock(mutex);
    stopped = true;
  }
  freed.notify_one();
}
