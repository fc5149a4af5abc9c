/*
 * Runs ReadQuestionFile on a second thread and the visits on the calling one, with a fixed set of
 * batches passing between them through a SlotRing. The sink fills a batch and hands it over; the
 * visiting loop takes batches until one is marked last, which also carries the reading's error. A
 * started reader is joined before the function returns or throws.
 */
#include "questions/VisitWhileReading.h"

#include <array>
#include <cerrno>
#include <exception>
#include <memory>
#include <new>
#include <system_error>
#include <thread>

#include "questions/SlotRing.h"

namespace {

constexpr std::size_t kBatchLength = 256;
constexpr std::size_t kBatches = 8;

struct Batch {
  struct Held {
    QuestionFields fields{kUnsetFields};
    std::size_t line = 0;
  };
  std::array<Held, kBatchLength> held;
  std::size_t count = 0;
  bool last = false;  // the reading ended with this batch
  int error = 0;      // and gave this
};

// Thrown by the sink when the visits have stopped, to end the reading.
struct VisitsStopped {};

// Fills one batch after another, from the first slot the ring gives.
class BatchingSink final : public QuestionSink {
 public:
  BatchingSink(SlotRing& ring, Batch* batches) : ring(ring), batches(batches) { Begin(); }

  QuestionFields& Slot() override { return batch->held[batch->count].fields; }

  void Take(std::size_t line) override {
    batch->held[batch->count].line = line;
    if (++batch->count == kBatchLength) {
      ring.Filled();
      Begin();
    }
  }

  // The final batch may be partly filled or empty: 600 questions give batches of 256, 256 and 88,
  // while 512 give two full ones and an empty last one.
  void Finish(int error) {
    batch->last = true;
    batch->error = error;
    ring.Filled();
  }

 private:
  void Begin() {
    const std::optional<std::size_t> slot = ring.SlotToFill();
    if (!slot) throw VisitsStopped{};
    batch = &batches[*slot];
    batch->count = 0;
  }

  SlotRing& ring;
  Batch* const batches;
  Batch* batch = nullptr;
};

}  // namespace

std::optional<int> VisitWhileReading(int file, const QuestionVisitor& visit) {
  const std::unique_ptr<Batch[]> batches(new (std::nothrow) Batch[kBatches]);
  if (!batches) return std::nullopt;
  SlotRing ring(kBatches);
  BatchingSink sink(ring, batches.get());
  std::exception_ptr readerFailure;
  std::thread reader;
  try {
    reader = std::thread([&] {
      int error = 0;
      try {
        error = ReadQuestionFile(file, sink);
      } catch (const VisitsStopped&) {
        return;
      } catch (...) {
        // Kept for the calling thread, since an exception leaving a thread's function would
        // terminate the program. Finish still runs, so the visiting loop gets a last batch and
        // ends.
        readerFailure = std::current_exception();
      }
      sink.Finish(error);
    });
  } catch (const std::system_error&) {
    return std::nullopt;
  }
  int error = 0;
  {
    // However the visits end, the reader is stopped and waited for.
    struct Joined {
      ~Joined() {
        // Stop comes before join, because a reader waiting for a free slot would otherwise never
        // end.
        ring.Stop();
        reader.join();
      }
      SlotRing& ring;
      std::thread& reader;
    } joined{ring, reader};
    try {
      for (;;) {
        const Batch& batch = batches[ring.SlotToTake()];
        for (std::size_t n = 0; n < batch.count; ++n) {
          visit(batch.held[n].fields, batch.held[n].line);
        }
        if (batch.last) {
          error = batch.error;
          break;
        }
      }
    } catch (const std::bad_alloc&) {
      error = ENOMEM;
    }
  }
  // Looked at only after the join, when the reader can no longer be writing it.
  if (readerFailure) std::rethrow_exception(readerFailure);
  return error;
}
