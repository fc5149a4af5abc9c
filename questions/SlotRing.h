#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>

// The turns of a ring of slots handed from one thread to another, in order: the filler fills
// slot after slot while the taker empties them, at most all the slots ahead. The slots
// themselves are the users'; each side is one thread.
class SlotRing {
 public:
  explicit SlotRing(std::size_t slots) : slots(slots) {}

  // The filler's next slot, once free; none once the taker has stopped.
  std::optional<std::size_t> SlotToFill();
  // Hands the slot SlotToFill gave to the taker.
  void Filled();

  // The taker's next slot, once filled; the one it took before is free again.
  std::size_t SlotToTake();
  // The taker takes no more: a filler waiting or to come is told so.
  void Stop();

 private:
  bool AnyFilled() const {
    return filledCount.load(std::memory_order_acquire) > freedCount.load(std::memory_order_relaxed);
  }
  // The slots filled and not yet freed; under the mutex.
  std::size_t InUse() const { return filledCount - freedCount; }

  const std::size_t slots;
  std::mutex mutex;
  std::condition_variable filled;
  std::condition_variable freed;
  // Changed under the mutex; the taker also looks at them without it.
  std::atomic<std::size_t> filledCount{0};
  std::atomic<std::size_t> freedCount{0};
  bool taking = false;  // the taker has slot freedCount
  bool fillerWaits = false;
  bool takerWaits = false;
  bool stopped = false;
};
