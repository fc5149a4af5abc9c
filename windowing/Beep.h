#pragma once

#include <functional>

enum class BeepKind { Information };

// Sounds the system beep for a kind of event.
void MessageBeep(BeepKind kind);

// Test seam: while set, beeps go to the recorder instead of the speaker.
void SetBeepRecorder(std::function<void(BeepKind)> recorder);
