#include "windowing/FileDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

#include "windowing/MessageBox.h"
#include "windowing/WindowImpl.h"

namespace {

FileDialogResponder& Responder() {
  static FileDialogResponder responder;
  return responder;
}

// Qt's own dialog, refusing a file in a folder that does not exist when asked to.
class ProgramFileDialog : public QFileDialog {
 public:
  ProgramFileDialog(QWidget* parent, unsigned flags) : QFileDialog(parent), flags(flags) {}

 protected:
  void accept() override {
    // The spelling is settled first, so that the folder check and the base class both work on the
    // corrected name.
    SelectExistingSpelling();
    const QStringList files = selectedFiles();
    if ((flags & OFN_PATHMUSTEXIST) != 0 && !files.isEmpty()) {
      const QFileInfo chosen(files.first());
      // A directory is let through here and left to the base class.
      if (!chosen.isDir() && !chosen.dir().exists()) {
        ShowPlainMessageBox(nullptr,
                            (QDir::toNativeSeparators(chosen.absolutePath()) +
                             tr("\nPath not found.\nPlease check the folder name."))
                                .toStdString(),
                            windowTitle().toStdString(), MB_OK | MB_ICONEXCLAMATION);
        // Skipping the base call keeps the dialog open for another try.
        return;
      }
    }
    QFileDialog::accept();
  }

 private:
  // Names match without regard to case, as question files were named on their old system:
  // a typed "quiz" with the default extension finds "quiz.qus" as well as "quiz.QUS".
  void SelectExistingSpelling() {
    const QStringList files = selectedFiles();
    // Without OFN_FILEMUSTEXIST the name may be meant for a new file, so it stays as typed.
    if (files.size() != 1 || (flags & OFN_FILEMUSTEXIST) == 0) return;
    QFileInfo chosen(files.first());
    if (chosen.suffix().isEmpty() && !defaultSuffix().isEmpty()) {
      chosen.setFile(chosen.filePath() + '.' + defaultSuffix());
    }
    // An exact match wins over one that differs in case, and a folder that does not exist has
    // nothing to search.
    if (chosen.exists() || !chosen.dir().exists()) return;
    for (const QString& name : chosen.dir().entryList(QDir::Files)) {
      if (name.compare(chosen.fileName(), Qt::CaseInsensitive) == 0) {
        selectFile(chosen.dir().filePath(name));
        // The name box keeps what is being typed in it; give it the name found.
        if (auto* nameBox = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nameBox->setText(name);
        return;
      }
    }
  }

  unsigned flags;
};

// Qt's file dialog keeps its history, last folder and view in Qt's own settings file in the
// user's configuration folder; the program stores nothing there. Settings of the native
// format go below a file, where none can be read or written. The program's own settings
// use the INI format, whose folder stays the configuration folder.
void KeepQtSettingsUnstored() {
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("/dev/null"));
}

QString NameFilterOf(const FileDialogFilter& filter) {
  QString patterns = QString::fromUtf8(filter.pattern);
  // Qt separates patterns by blanks: "*.qus;*.txt" described as "Questions" becomes "Questions
  // (*.qus *.txt)". simplified() drops the extra blanks that "; " would leave.
  patterns.replace(';', ' ');
  return QString::fromUtf8(filter.description) + " (" + patterns.simplified() + ")";
}

QString StandardTitle(FileDialogMode mode) {
  switch (mode) {
    case FileDialogMode::Save:
      return QFileDialog::tr("Save As");
    case FileDialogMode::Folder:
      return QFileDialog::tr("Choose Folder");
    default:
      return QFileDialog::tr("Open");
  }
}

void Configure(ProgramFileDialog& dialog, const FileDialogOptions& options) {
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  const bool save = options.mode == FileDialogMode::Save;
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (options.mode == FileDialogMode::Folder) {
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
  } else {
    dialog.setFileMode((options.flags & OFN_FILEMUSTEXIST) != 0 ? QFileDialog::ExistingFile
                                                                : QFileDialog::AnyFile);
  }
  dialog.setOption(QFileDialog::DontConfirmOverwrite, (options.flags & OFN_OVERWRITEPROMPT) == 0);
  dialog.setWindowTitle(!options.title.empty() ? QString::fromUtf8(options.title)
                                               : StandardTitle(options.mode));
  if (!options.startDirectory.empty()) {
    dialog.setDirectory(QFile::decodeName(QByteArray::fromStdString(options.startDirectory)));
  }
  // Files from older systems carry upper-case names such as DEREZ.QUS: patterns must match
  // in any case. Qt's own default, held here so that nothing else turns it off.
  dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
  QStringList nameFilters;
  for (const FileDialogFilter& filter : options.filters) nameFilters << NameFilterOf(filter);
  if (!nameFilters.isEmpty()) {
    dialog.setNameFilters(nameFilters);
    const bool inRange = options.filterIndex >= 1 && options.filterIndex <= nameFilters.size();
    dialog.selectNameFilter(nameFilters.at(inRange ? options.filterIndex - 1 : 0));
  }
  if (!options.defaultExtension.empty()) {
    dialog.setDefaultSuffix(QString::fromUtf8(options.defaultExtension));
  }
  if ((options.flags & OFN_SHOWHELP) != 0) {
    // Shown as asked; nothing answers it.
    if (auto* buttons = dialog.findChild<QDialogButtonBox*>()) buttons->addButton(QDialogButtonBox::Help);
  }
}

}  // namespace

FileDialogOutcome ShowFileDialog(const FileDialogOptions& options) {
  if (Responder()) return Responder()(options);
  FileDialogOutcome outcome;
  outcome.filterIndex = options.filterIndex;
  if (qApp == nullptr) {
    outcome.ending = FileDialogEnding::Failed;
    outcome.errorCode = kFileDialogCannotStart;
    return outcome;
  }

  KeepQtSettingsUnstored();
  ProgramFileDialog dialog(WindowImpl::ParentFor(options.owner), options.flags);
  Configure(dialog, options);
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return outcome;

  outcome.ending = FileDialogEnding::Chosen;
  outcome.path = QFile::encodeName(dialog.selectedFiles().first()).toStdString();
  const qsizetype shown = dialog.nameFilters().indexOf(dialog.selectedNameFilter());
  if (!options.filters.empty()) outcome.filterIndex = shown >= 0 ? static_cast<int>(shown) + 1 : 1;
  return outcome;
}

void SetFileDialogResponder(FileDialogResponder responder) { Responder() = std::move(responder); }
