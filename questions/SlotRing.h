#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>

// The turns of a ring of slots handed from one thread to another, in order: the filler fills
// slot after slot while the taker empties them, at most all the slots ahead. The slots
// themselves are the users'; each side is one thread, and a side with nothing to do sleeps.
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
  // The slots filled and not yet freed; under the mutex.
  std::size_t InUse() const { return filledCount - freedCount; }

  const std::size_t slots;
  std::mutex mutex;
  std::condition_variable filled;
  std::condition_variable freed;
  // Under the mutex.
  std::size_t filledCount = 0;
  std::size_t freedCount = 0;
  bool fillerWaits = false;
  bool takerWaits = false;
  bool stopped = false;
  bool taking = false;  // the taker's own: it has slot freedCount
};
