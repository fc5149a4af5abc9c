#pragma once

#include <string>

#include "questions/EditHistory.h"
#include "questions/RecoveryRecord.h"

class TWindow;

// The recovery record of the open question file: every change made to the store from the
// dialogs is appended to it before the change shows, so that a crash loses none of them.

// The folder that holds the records; set once at start-up. While empty, nothing is recorded.
std::string& RecoveryFolder();

// The path of the record of the question file at path.
std::string RecoveryRecordPathOf(const std::string& path);

// Appends change to the record of CurrentFilePath(), starting the record with the first
// change. A record that cannot be written is said once, in a box owned by owner; the editing
// goes on, and nothing more is recorded until the record is dropped.
void RecordStoreChange(RecoveryChange change, TWindow* owner);

// What an undo or a redo of step did to the store, as a change to record.
enum class StepWay { Undone, Redone };
RecoveryChange ChangeOfStep(const EditStep& step, StepWay way);

// Removes the record of the open file: its changes were saved or given up.
void DropRecoveryRecord();

// After CurrentFilePath() has been loaded: when a record of it is left, asks whether to
// recover its changes, and replays them or deletes it. True when the store was recovered.
bool OfferRecovery(TWindow* owner);
