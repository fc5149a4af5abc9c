#include "refbuild/REFBUILD.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <dlfcn.h>

#include "files/ErrorText.h"
#include "files/ReplacementFile.h"
#include "files/UserMessage.h"
#include "files/WaitCursor.h"
#include "refbuild/ReferenceTableFormat.h"
#include "refbuild/TableWords.h"

namespace {

constexpr char kTitle[] = "REFBUILD message";

// The table in file order, zero until the first run fills it.
std::int16_t table[kTableWords];

std::array<unsigned char, kTableBytes> TableBytes() {
  std::array<unsigned char, kTableBytes> bytes{};
  for (std::size_t word = 0; word < kTableWords; ++word) {
    const auto value = static_cast<std::uint16_t>(table[word]);
    bytes[2 * word] = static_cast<unsigned char>(value & 0xFF);
    bytes[2 * word + 1] = static_cast<unsigned char>(value >> 8);
  }
  return bytes;
}

// REFBUILD shows its boxes in any program that calls it: where the program bound nothing, in
// the windowing layer's boxes, loaded from beside REFBUILD only then.
void BindBoxesIfUnbound() {
  if (UserMessagesBound()) return;
  void* const windowing = dlopen(QVR_WINDOWING_LIBRARY, RTLD_NOW);
  if (windowing == nullptr) return;
  const auto bind = reinterpret_cast<void (*)()>(dlsym(windowing, "BindCoreNoticesToWindowing"));
  if (bind != nullptr) bind();
}

}  // namespace

extern "C" std::int16_t BUILDFILE() {
  BindBoxesIfUnbound();
  FillTableWords(table);
  // The new table is written beside the old one in the current directory and replaces it
  // only once complete, so a failed build leaves the previous table as it was.
  ReplacementFile file{std::string(kTableFileName)};
  if (!file.IsOpen()) {
    ShowUserMessage(ActiveUserWindow(), "Something is wrong with the validation file.", kTitle,
                    MB_OK | MB_ICONQUESTION);
    return kBuildFileFailed;
  }

  const CursorKeeper keeper;
  ShowWaitCursor();

  const auto bytes = TableBytes();
  if (!file.Write(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()))) {
    ShowUserMessage(ActiveUserWindow(), "Write file error!", kTitle, MB_OK | MB_ICONQUESTION);
    return kBuildFileFailed;
  }
  if (!file.Finish() || !file.Replace()) {
    ShowUserMessage(ActiveUserWindow(), "Write file error! --" + ErrorText(file.Error()), kTitle,
                    MB_OK | MB_ICONQUESTION);
    return kBuildFileFailed;
  }
  ShowUserMessage(ActiveUserWindow(), "Validation file was successfully created/updated.",
                  kTitle, MB_OK | MB_ICONINFORMATION);
  return kBuildFileWritten;
}

extern "C" std::int16_t WEP(std::int16_t) { return 1; }
