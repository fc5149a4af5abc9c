#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Makes the results numbered 0 to count - 1 on threads of their own and hands each to take on
// the calling thread, in the order of their numbers, with at most ahead of them made and not
// yet taken. Once take gives false, no more are taken and those not begun are not made.
template <typename Result>
void MakeInOrder(std::size_t count, unsigned threads, std::size_t ahead,
                 const std::function<Result(std::size_t)>& make,
                 const std::function<bool(Result&)>& take) {
  std::mutex lock;
  std::condition_variable madeOne;
  std::condition_variable tookOne;
  std::vector<std::optional<Result>> slots(ahead);
  std::size_t next = 0;   // the number to make next
  std::size_t taken = 0;  // how many were taken
  bool stop = false;
  const auto work = [&] {
    std::unique_lock<std::mutex> held(lock);
    for (;;) {
      tookOne.wait(held, [&] { return stop || next == count || next < taken + ahead; });
      if (stop || next == count) return;
      const std::size_t number = next++;
      held.unlock();
      Result result = make(number);
      held.lock();
      slots[number % ahead] = std::move(result);
      madeOne.notify_one();
    }
  };
  // Joined before what they use is gone.
  std::vector<std::jthread> pool;
  for (unsigned i = 0; i < threads; ++i) pool.emplace_back(work);
  for (std::size_t number = 0; number < count && !stop; ++number) {
    std::unique_lock<std::mutex> held(lock);
    std::optional<Result>& slot = slots[number % ahead];
    madeOne.wait(held, [&slot] { return slot.has_value(); });
    Result result = std::move(*slot);
    slot.reset();
    ++taken;
    held.unlock();
    tookOne.notify_all();
    if (take(result)) continue;
    held.lock();
    stop = true;
    held.unlock();
    tookOne.notify_all();
  }
}
