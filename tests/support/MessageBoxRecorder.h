#pragma once

#include <deque>
#include <string>
#include <vector>

#include "windowing/MessageBox.h"

// Records every message box shown while it lives and answers each with the next scripted
// button; a box without a scripted answer gets the first button of its style (OK or Yes).
class MessageBoxRecorder {
 public:
  MessageBoxRecorder();
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  void Answer(int button) { answers.push_back(button); }
  const std::vector<MessageBoxRequest>& Boxes() const { return boxes; }
  // What the user was told: the texts of the boxes shown, one after the other.
  std::string Texts() const;
  void Clear() { boxes.clear(); }

 private:
  std::vector<MessageBoxRequest> boxes;
  std::deque<int> answers;
};
