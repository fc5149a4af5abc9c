#include "editing/VerseTextOption.h"

#include "windowing/ProgramSettings.h"

namespace {

constexpr const char* kShownKey = "VerseText/Shown";
constexpr const char* kBibleKey = "VerseText/Bible";
constexpr const char* kOn = "true";
constexpr const char* kOff = "false";

}  // namespace

VerseTextOption& TheVerseTextOption() {
  static VerseTextOption option;
  return option;
}

void LoadVerseTextOption() {
  VerseTextOption& option = TheVerseTextOption();
  option.shown = ProgramSetting(kShownKey, kOff) == kOn;
  option.bible = ProgramSetting(kBibleKey);
}

bool StoreVerseTextOption() {
  const VerseTextOption& option = TheVerseTextOption();
  const bool shown = SetProgramSetting(kShownKey, option.shown ? kOn : kOff);
  return SetProgramSetting(kBibleKey, option.bible) && shown;
}
