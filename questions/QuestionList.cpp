#include "questions/QuestionList.h"

#include <cassert>
#include <memory>
#include <new>
#include <utility>

QuestionList::~QuestionList() { ClearQuestions(); }

TQVREDataObj& QuestionList::QuestionAt(std::size_t n) {
  assert(n < records.size());
  return *records[n];
}

const TQVREDataObj& QuestionList::QuestionAt(std::size_t n) const {
  assert(n < records.size());
  return *records[n];
}

void QuestionList::AppendQuestion(std::unique_ptr<TQVREDataObj> record) {
  if (record == nullptr) return;
  appended.push_back(std::move(record));
  records.push_back(appended.back().get());
}

void QuestionList::StartBlock() {
  if (blocksInUse == blocks.size()) {
    // Left uninitialised: records are built into it.
    blocks.push_back(std::unique_ptr<BlockStorage>(new BlockStorage));
  }
  nextSlot = blocks[blocksInUse++]->bytes;
  blockEnd = nextSlot + sizeof(BlockStorage);
}

TQVREDataObj& QuestionList::AppendQuestion(const QuestionFields& fields) {
  if (nextSlot == blockEnd) StartBlock();
  // Each byte of the record written once, by the copy.
  new (nextSlot) TQVREDataObj(fields);
  return AddReservedQuestion();
}

void QuestionList::ClearQuestions() {
  records.clear();
  appended.clear();
  for (std::size_t n = 0; n < blocksInUse; ++n) {
    std::byte* const bytes = blocks[n]->bytes;
    // Blocks before the last are full, and the last ends at nextSlot: with 1500 records in blocks,
    // the first loses 1024 and the second 476.
    const std::byte* const end = n + 1 < blocksInUse ? bytes + sizeof(BlockStorage) : nextSlot;
    for (std::byte* slot = bytes; slot != end; slot += sizeof(TQVREDataObj)) {
      // The record's own type: no virtual call.
      std::launder(reinterpret_cast<TQVREDataObj*>(slot))->TQVREDataObj::~TQVREDataObj();
    }
  }
  blocksInUse = 0;
  // Equal pointers make the next append or reservation call StartBlock, which begins again at the
  // first kept block.
  nextSlot = blockEnd = nullptr;
}

void QuestionList::RemoveLastQuestion() {
  assert(!records.empty());
  TQVREDataObj* const last = records.back();
  records.pop_back();
  // Records made in blocks and records handed over each come in list order, so the last one
  // is the newest of one kind or the other.
  if (!appended.empty() && appended.back().get() == last) {
    appended.pop_back();
    return;
  }
  last->TQVREDataObj::~TQVREDataObj();
  nextSlot -= sizeof(TQVREDataObj);
  if (nextSlot == blocks[blocksInUse - 1]->bytes && blocksInUse > 1) {
    // The block is empty again: the next record starts the next block, this one.
    --blocksInUse;
    nextSlot = blockEnd = blocks[blocksInUse - 1]->bytes + sizeof(BlockStorage);
  }
}

void QuestionList::MarkQuestionDeleted(std::size_t n) { QuestionAt(n).deleted = kDeletedMark; }
