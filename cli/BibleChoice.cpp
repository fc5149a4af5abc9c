#include "cli/BibleChoice.h"

#include "cli/Complaint.h"
#include "scripture/BibleLibrary.h"

const Bible* ChooseBible(const BibleLibrary& library, const std::string& name) {
  if (library.Bibles().empty()) {
    Complain("no Bible is installed: install the package sword-text-kjv or sword-text-web");
    return nullptr;
  }
  if (name.empty()) return library.Default();
  const Bible* bible = library.Find(name);
  if (bible == nullptr) {
    std::string installed;
    for (const Bible& each : library.Bibles()) {
      installed += (installed.empty() ? "" : ", ") + each.abbreviation;
    }
    Complain("no Bible \"" + name + "\" is installed (installed: " + installed +
             "; sword-text-kjv and sword-text-web hold the KJV and the WEB)");
  }
  return bible;
}
