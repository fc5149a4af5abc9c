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

void QuestionList::LendSpareBlocks(QuestionList& other, std::size_t count) {
  assert(count <= SpareBlockCount());
  for (std::size_t n = blocks.size() - count; n < blocks.size(); ++n) {
    other.blocks.push_back(std::move(blocks[n]));
  }
  blocks.resize(blocks.size() - count);
}

void QuestionList::TakeQuestionsOf(QuestionList& other) {
  // The blocks in use, this list's before other's, then all that are kept for reuse.
  std::vector<Block> merged;
  merged.reserve(blocks.size() + other.blocks.size());
  appended.reserve(appended.size() + other.appended.size());
  // The last step that may fail, which leaves both lists as they were.
  records.insert(records.end(), other.records.begin(), other.records.end());
  const auto move = [&merged](std::vector<Block>& from, std::size_t first, std::size_t last) {
    for (std::size_t n = first; n < last; ++n) merged.push_back(std::move(from[n]));
  };
  move(blocks, 0, blocksInUse);
  move(other.blocks, 0, other.blocksInUse);
  move(blocks, blocksInUse, blocks.size());
  move(other.blocks, other.blocksInUse, other.blocks.size());
  blocks = std::move(merged);
  blocksInUse += other.blocksInUse;
  for (auto& record : other.appended) appended.push_back(std::move(record));
  other.records.clear();
  other.blocks.clear();
  other.blocksInUse = 0;
  other.appended.clear();
}

void QuestionList::MarkQuestionDeleted(std::size_t n) { QuestionAt(n).deleted = kDeletedMark; }
