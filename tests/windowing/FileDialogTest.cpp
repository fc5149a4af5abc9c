#include "windowing/FileDialog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <set>
#include <tuple>

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTimer>

#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

// GoogleTest finds this overload by argument-dependent lookup, so it must sit in QString's own
// namespace, the global one, for failures to print readable text.
void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace {

const std::vector<FileDialogFilter> kFilters = {{"All QVR Files", "*.qus"}, {"Backup file", "*.qbk"}};

// Runs the real dialog and hands it to drive once it is on the screen.
FileDialogOutcome RunDriven(const FileDialogOptions& options,
                            std::function<void(QFileDialog&)> drive) {
  // Queued before the blocking call below, so it fires once the dialog's loop is running.
  QTimer::singleShot(0, [drive] {
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    drive(*dialog);
    // A callback that did not end the dialog would leave ShowFileDialog blocked, so a dialog still
    // showing is cancelled.
    if (dialog->isVisible()) dialog->reject();
  });
  return ShowFileDialog(options);
}

// The names the dialog offers in its folder, once they are the expected ones or time is up.
std::set<QString> OfferedNames(QFileDialog& dialog, const std::set<QString>& expected) {
  auto* view = dialog.findChild<QListView*>("listView");
  auto* model = dialog.findChild<QFileSystemModel*>();
  std::set<QString> names;
  if (view == nullptr || model == nullptr) return names;
  // The model loads its folder in the background, so the rows are read again until they match or
  // five seconds pass. The last names read are returned either way, so a mismatch shows up in the
  // caller's comparison.
  std::ignore = QTest::qWaitFor([&] {
    names.clear();
    const QModelIndex root = view->rootIndex();
    for (int row = 0; row < model->rowCount(root); ++row) {
      const QModelIndex item = model->index(row, 0, root);
      // A row counts only if it is both shown and enabled, since QFileSystemModel can keep names
      // that fail the filter as disabled rows.
      if (!view->isRowHidden(row) && (model->flags(item) & Qt::ItemIsEnabled)) {
        names.insert(item.data().toString());
      }
    }
    return names == expected;
  }, 5000);
  return names;
}

// Puts a name in the name box, as pasted, and presses the dialog's Open or Save button.
void ChooseName(QFileDialog& dialog, const QString& name) {
  auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_NE(edit, nullptr);
  ASSERT_NE(buttons, nullptr);
  edit->setText(name);
  for (QAbstractButton* button : buttons->buttons()) {
    // The role is matched rather than the label, so the same code presses Open and Save.
    if (buttons->buttonRole(button) == QDialogButtonBox::AcceptRole) button->click();
  }
}

class FileDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The upper and lower case names both have to match *.qus, and notes.txt matches neither
    // filter.
    for (const char* name : {"DEREZ.QUS", "lower.qus", "SEASON.QBK", "notes.txt"}) dir.Write(name, "x");
  }
  FileDialogOptions Options(FileDialogMode mode, unsigned flags) const {
    FileDialogOptions options;
    options.startDirectory = dir.Path().string();
    options.filters = kFilters;
    options.mode = mode;
    options.defaultExtension = "QUS";
    options.flags = flags;
    return options;
  }
  TempDir dir;
};

TEST_F(FileDialogTest, PatternsMatchInAnyCaseAndTheFilterShownComesBack) {
  std::set<QString> firstFilter, secondFilter;
  QString title;
  const FileDialogOutcome outcome = RunDriven(
      Options(FileDialogMode::Open, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST), [&](QFileDialog& dialog) {
        title = dialog.windowTitle();
        firstFilter = OfferedNames(dialog, {"DEREZ.QUS", "lower.qus"});
        // nameFilters counts from 0 and filterIndex from 1, so entry 1 here is expected back as
        // filterIndex 2.
        dialog.selectNameFilter(dialog.nameFilters().at(1));
        secondFilter = OfferedNames(dialog, {"SEASON.QBK"});
        ChooseName(dialog, "SEASON.QBK");
      });
  EXPECT_EQ(title, "Open");
  EXPECT_EQ(firstFilter, (std::set<QString>{"DEREZ.QUS", "lower.qus"}));
  EXPECT_EQ(secondFilter, (std::set<QString>{"SEASON.QBK"}));
  ASSERT_EQ(outcome.ending, FileDialogEnding::Chosen);
  EXPECT_EQ(outcome.path, dir.File("SEASON.QBK"));
  EXPECT_EQ(outcome.filterIndex, 2);
}

// The default extension finds the file in whatever case its name is spelt, as typed and
// ended with Enter.
TEST_F(FileDialogTest, TypedNameWithoutExtensionGetsTheDefaultOneInAnyCase) {
  for (const auto& [typed, found] : {std::pair{"DEREZ", "DEREZ.QUS"}, std::pair{"lower", "lower.qus"}}) {
    const FileDialogOutcome outcome = RunDriven(
        Options(FileDialogMode::Open, OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST), [&](QFileDialog& dialog) {
          auto* edit = dialog.findChild<QLineEdit*>("fileNameEdit");
          ASSERT_NE(edit, nullptr);
          edit->setFocus();
          edit->setText(typed);
          // Enter goes through the line edit's own key handling rather than the button click that
          // ChooseName uses.
          QTest::keyClick(edit, Qt::Key_Return);
        });
    ASSERT_EQ(outcome.ending, FileDialogEnding::Chosen) << typed;
    EXPECT_EQ(outcome.path, dir.File(found));
    EXPECT_EQ(outcome.filterIndex, 1);
  }
}

TEST_F(FileDialogTest, SaveStyleAsksBeforeAnExistingFileIsReplaced) {
  FileDialogOptions options = Options(FileDialogMode::Save, OFN_PATHMUSTEXIST | OFN_OVERWRITEPROMPT |
                                                              OFN_HIDEREADONLY | OFN_SHOWHELP);
  options.title = "Restore from Backup";
  options.filterIndex = 2;
  QString title, question;
  bool help = false;
  const FileDialogOutcome outcome = RunDriven(options, [&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    help = buttons != nullptr && buttons->button(QDialogButtonBox::Help) != nullptr;
    // The click in ChooseName does not return until the nested question box is answered, so the
    // answer has to be queued first.
    QTimer::singleShot(0, &dialog, [&] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      ASSERT_NE(box, nullptr);
      question = box->text();
      box->button(QMessageBox::Yes)->click();
    });
    ChooseName(dialog, "SEASON.QBK");
  });
  EXPECT_EQ(title, "Restore from Backup");
  EXPECT_TRUE(help);
  EXPECT_TRUE(question.contains("SEASON.QBK")) << question.toStdString();
  ASSERT_EQ(outcome.ending, FileDialogEnding::Chosen);
  EXPECT_EQ(outcome.path, dir.File("SEASON.QBK"));
  EXPECT_EQ(outcome.filterIndex, 2);
}

// Without an answer of its own the dialog would accept a name in a folder that is not there.
TEST_F(FileDialogTest, SaveStyleRefusesAFolderThatDoesNotExist) {
  bool stayedOpen = false;
  QString warning;
  const FileDialogOutcome outcome =
      RunDriven(Options(FileDialogMode::Save, OFN_PATHMUSTEXIST), [&](QFileDialog& dialog) {
        QTimer::singleShot(0, &dialog, [&] {
          auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
          ASSERT_NE(box, nullptr);
          warning = box->text();
          box->accept();
        });
        ChooseName(dialog, QString::fromStdString(dir.File("NOFOLDER/NEW")));
        // Read before RunDriven rejects the dialog, which is what makes the outcome Cancelled.
        stayedOpen = dialog.isVisible();
      });
  EXPECT_TRUE(stayedOpen);
  EXPECT_TRUE(warning.contains("NOFOLDER")) << warning.toStdString();
  EXPECT_EQ(outcome.ending, FileDialogEnding::Cancelled);
}

TEST_F(FileDialogTest, FolderModeOffersFoldersOnlyAndGivesTheChosenOne) {
  std::filesystem::create_directory(dir.Path() / "sets");
  FileDialogOptions options;
  options.startDirectory = dir.Path().string();
  options.mode = FileDialogMode::Folder;
  std::set<QString> offered;
  QString title;
  const FileDialogOutcome outcome = RunDriven(options, [&](QFileDialog& dialog) {
    title = dialog.windowTitle();
    offered = OfferedNames(dialog, {"sets"});
    ChooseName(dialog, "sets");
  });
  EXPECT_EQ(title, "Choose Folder");
  EXPECT_EQ(offered, (std::set<QString>{"sets"}));
  ASSERT_EQ(outcome.ending, FileDialogEnding::Chosen);
  EXPECT_EQ(outcome.path, dir.File("sets"));
}

std::set<fs::path> FilesUnder(const fs::path& folder) {
  std::set<fs::path> files;
  std::error_code ignored;
  for (auto it = fs::recursive_directory_iterator(folder, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    if (!it->is_directory()) files.insert(it->path());
  }
  return files;
}

// Qt's dialog would keep the folders it visited and its view in Qt's own settings file.
TEST_F(FileDialogTest, StoresNothingInTheConfigurationFolder) {
  const fs::path config = std::getenv("XDG_CONFIG_HOME");
  const std::set<fs::path> before = FilesUnder(config);
  fs::create_directory(dir.Path() / "sets");
  for (const FileDialogMode mode : {FileDialogMode::Open, FileDialogMode::Save}) {
    RunDriven(Options(mode, OFN_PATHMUSTEXIST), [&](QFileDialog& dialog) {
      dialog.setDirectory(QString::fromStdString(dir.File("sets")));
      dialog.setViewMode(QFileDialog::Detail);
    });
  }
  EXPECT_FALSE(fs::exists(config / "QtProject.conf"));
  EXPECT_EQ(FilesUnder(config), before);

  // The program's own settings still live in its folder there.
  const fs::path own = config / "org.qvredit.QuestionEditor";
  {
    QSettings settings(QSettings::IniFormat, QSettings::UserScope, "org.qvredit.QuestionEditor",
                       "QuestionEditor");
    settings.setValue("probe", 7);
    settings.sync();
    EXPECT_EQ(settings.status(), QSettings::NoError);
    EXPECT_EQ(fs::path(settings.fileName().toStdString()).parent_path(), own);
  }
  EXPECT_EQ(QSettings(QString::fromStdString((own / "QuestionEditor.ini").string()),
                      QSettings::IniFormat)
                .value("probe")
                .toInt(),
            7);
  fs::remove_all(own);
}

}  // namespace
