#pragma once

#include <string_view>

class MessageBoxRecorder;
class TempDir;

// The folder that every input's files go to, current for the whole run and removed at its
// end. It lies on a memory file system where there is one, so that file I/O costs little.
TempDir& ScratchFolder();
// Records every message box and answers it with its first button, for the whole run.
MessageBoxRecorder& Boxes();
// Stops the run, naming the property, when it does not hold: libFuzzer then reports the
// input as a crash and keeps it.
void Require(bool holds, std::string_view property);
