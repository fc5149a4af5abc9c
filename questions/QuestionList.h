#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <vector>

#include "questions/TQVREDataObj.h"

// The ordered questions of the open file. It owns its records; positions count from 0,
// deleted questions included, and nothing is ever taken out of the list but by clearing it
// or, to undo an addition, from its end.
class QuestionList {
  using Index = std::vector<TQVREDataObj*>;

 public:
  // Walks the records first to last.
  template <typename Record>
  class Walker {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = TQVREDataObj;
    using difference_type = std::ptrdiff_t;
    using pointer = Record*;
    using reference = Record&;

    Walker() = default;
    explicit Walker(Index::const_iterator position) : position(position) {}
    Record& operator*() const { return **position; }
    Record* operator->() const { return *position; }
    Walker& operator++() {
      ++position;
      return *this;
    }
    Walker operator++(int) {
      Walker before = *this;
      ++position;
      return before;
    }
    bool operator==(const Walker&) const = default;

   private:
    Index::const_iterator position{};
  };
  using iterator = Walker<TQVREDataObj>;
  using const_iterator = Walker<const TQVREDataObj>;

  QuestionList() = default;
  QuestionList(const QuestionList&) = delete;
  QuestionList& operator=(const QuestionList&) = delete;
  ~QuestionList();

  std::size_t QuestionCount() const { return records.size(); }
  // n must be below QuestionCount().
  TQVREDataObj& QuestionAt(std::size_t n);
  const TQVREDataObj& QuestionAt(std::size_t n) const;
  // The list owns the record from now on; a null record is ignored.
  void AppendQuestion(std::unique_ptr<TQVREDataObj> record);
  // Appends a new record holding a copy of fields, kept in the list's own blocks.
  TQVREDataObj& AppendQuestion(const QuestionFields& fields);
  // A record made in the list's own blocks but not yet in the list, so that it can be filled
  // in place; its fields hold anything until written. Every call before AddReservedQuestion
  // gives the same one.
  TQVREDataObj& ReserveQuestion() {
    if (nextSlot == blockEnd) StartBlock();
    return *new (nextSlot) TQVREDataObj(kUnsetFields);
  }
  // Appends the record last reserved.
  TQVREDataObj& AddReservedQuestion() {
    TQVREDataObj* const record = std::launder(reinterpret_cast<TQVREDataObj*>(nextSlot));
    nextSlot += sizeof(TQVREDataObj);
    records.push_back(record);
    return *record;
  }
  void ClearQuestions();
  // Takes the last question out of the list and destroys it; the list must hold one.
  void RemoveLastQuestion();
  // Sets the deleted mark of the question at n, which must be below QuestionCount().
  void MarkQuestionDeleted(std::size_t n);

  iterator begin() { return iterator(records.cbegin()); }
  iterator end() { return iterator(records.cend()); }
  const_iterator begin() const { return const_iterator(records.cbegin()); }
  const_iterator end() const { return const_iterator(records.cend()); }

 private:
  // Records are made in blocks, so a large file costs few allocations. Clearing keeps the
  // emptied blocks for the next load, which then touches no fresh memory.
  static constexpr std::size_t kBlockSize = 1024;
  struct alignas(TQVREDataObj) BlockStorage {
    std::byte bytes[kBlockSize * sizeof(TQVREDataObj)];
  };

  // Moves the next slot to the start of the next block, adding one when every block is in use.
  void StartBlock();

  Index records;
  // The blocks in use, each full but the last, then emptied ones kept for reuse.
  std::vector<std::unique_ptr<BlockStorage>> blocks;
  std::size_t blocksInUse = 0;
  std::byte* nextSlot = nullptr;  // where the next record is made, in the last block in use
  std::byte* blockEnd = nullptr;  // the end of that block
  std::vector<std::unique_ptr<TQVREDataObj>> appended;
};
