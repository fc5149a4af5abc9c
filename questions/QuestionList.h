#pragma once

#include <cstddef>
#include <iterator>
#include <memory>
#include <vector>

#include "questions/TQVREDataObj.h"

// The ordered questions of the open file. It owns its records; positions count from 0,
// deleted questions included, and nothing is ever taken out of the list but by clearing it.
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
  TQVREDataObj& ReserveQuestion();
  // Appends the record last reserved.
  TQVREDataObj& AddReservedQuestion();
  void ClearQuestions();
  // How many emptied blocks of records the list keeps for reuse.
  std::size_t SpareBlockCount() const { return blocks.size() - blocksInUse; }
  // Gives other count (at most SpareBlockCount()) of the emptied blocks this list keeps, so
  // that other fills kept blocks too.
  void LendSpareBlocks(QuestionList& other, std::size_t count);
  // Moves the questions of other to the end of this list, with the blocks that hold them and
  // those other keeps for reuse; other is left empty.
  void TakeQuestionsOf(QuestionList& other);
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
  struct Block {
    std::unique_ptr<BlockStorage> storage;
    std::size_t used = 0;  // records constructed at the start of storage
  };

  // Where the next record is made, a block added when the last one is full.
  std::byte* NextSlot();

  Index records;
  std::vector<Block> blocks;    // the blocks in use, then emptied ones kept for reuse
  std::size_t blocksInUse = 0;
  std::vector<std::unique_ptr<TQVREDataObj>> appended;
};
