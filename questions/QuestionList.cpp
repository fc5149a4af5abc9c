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

std::byte* QuestionList::NextSlot() {
  if (blocksInUse == 0 || blocks[blocksInUse - 1].used == kBlockSize) {
    if (blocksInUse == blocks.size()) {
      // Left uninitialised: records are built into it.
      blocks.push_back({std::unique_ptr<BlockStorage>(new BlockStorage)});
    }
    ++blocksInUse;
  }
  const Block& block = blocks[blocksInUse - 1];
  return block.storage->bytes + block.used * sizeof(TQVREDataObj);
}

TQVREDataObj& QuestionList::AppendQuestion(const QuestionFields& fields) {
  // Each byte of the record written once, by the copy.
  new (NextSlot()) TQVREDataObj(fields);
  return AddReservedQuestion();
}

TQVREDataObj& QuestionList::ReserveQuestion() { return *new (NextSlot()) TQVREDataObj(kUnsetFields); }

TQVREDataObj& QuestionList::AddReservedQuestion() {
  Block& block = blocks[blocksInUse - 1];
  TQVREDataObj* const record = std::launder(
      reinterpret_cast<TQVREDataObj*>(block.storage->bytes + block.used * sizeof(TQVREDataObj)));
  ++block.used;
  records.push_back(record);
  return *record;
}

void QuestionList::ClearQuestions() {
  records.clear();
  appended.clear();
  for (std::size_t n = 0; n < blocksInUse; ++n) {
    Block& block = blocks[n];
    for (std::size_t slot = 0; slot < block.used; ++slot) {
      TQVREDataObj* record = std::launder(
          reinterpret_cast<TQVREDataObj*>(block.storage->bytes + slot * sizeof(TQVREDataObj)));
      record->TQVREDataObj::~TQVREDataObj();  // the record's own type: no virtual call
    }
    block.used = 0;
  }
  blocksInUse = 0;
}

void QuestionList::MarkQuestionDeleted(std::size_t n) { QuestionAt(n).deleted = kDeletedMark; }
