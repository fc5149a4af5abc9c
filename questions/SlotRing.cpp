#include "questions/SlotRing.h"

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
    ++filledCount;
    wake = takerWaits;
  }
  if (wake) filled.notify_one();
}

std::size_t SlotRing::SlotToTake() {
  std::unique_lock lock(mutex);
  if (taking) {
    ++freedCount;
    if (fillerWaits && InUse() <= slots / 2) freed.notify_one();
  }
  taking = true;
  if (InUse() == 0) {
    takerWaits = true;
    filled.wait(lock, [this] { return InUse() > 0; });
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
