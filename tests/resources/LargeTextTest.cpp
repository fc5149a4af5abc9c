// The program's dialogs at a large application font: every caption shows whole and no two
// controls come to overlap that do not at the normal font.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include "resources/ProgramResources.h"
#include "windowing/DialogWidget.h"
#include "windowing/ShownText.h"
#include "windowing/TDialog.h"
#include "windowing/WindowImpl.h"

namespace {

struct Placed {
  std::string what;
  QRect area;  // in the dialog's coordinates
};

// Whether the control's caption, if it has one, shows whole in its rectangle.
bool CaptionFits(const QWidget& control) {
  const QFontMetrics metrics(control.font());
  if (const auto* label = qobject_cast<const QLabel*>(&control)) {
    if (label->text().isEmpty()) return true;
    const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000),
                                              Qt::TextWordWrap, ShownText(label->text()));
    return needed.width() <= label->width() && needed.height() <= label->height();
  }
  if (const auto* button = qobject_cast<const QPushButton*>(&control)) {
    return metrics.horizontalAdvance(ShownText(button->text())) < button->width() &&
           metrics.height() < button->height();
  }
  if (const auto* button = qobject_cast<const QAbstractButton*>(&control)) {
    // Where the style draws the caption beside the indicator.
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<const QRadioButton*>(button) != nullptr;
    const QRect caption = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    return metrics.horizontalAdvance(ShownText(button->text())) <= caption.width() &&
           metrics.height() <= button->height();
  }
  return true;
}

// Lays the dialog out at the application's font; reports every caption that is cut.
std::vector<Placed> LayOut(const char* name) {
  TDialog dialog(nullptr, name);
  EXPECT_TRUE(dialog.Create());
  auto* window = static_cast<DialogWidget*>(dialog.Impl().widget.data());
  std::vector<Placed> placed;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    const bool inDialog = control->parentWidget() == window ||
                          qobject_cast<QGroupBox*>(control->parentWidget()) != nullptr;
    if (!inDialog || !control->isVisibleTo(window)) continue;
    std::string what = control->metaObject()->className();
    if (const auto* button = qobject_cast<QAbstractButton*>(control)) {
      what += " " + button->text().toStdString();
    } else if (const auto* label = qobject_cast<QLabel*>(control)) {
      what += " " + label->text().toStdString();
    }
    EXPECT_TRUE(CaptionFits(*control)) << name << ": " << what << " is cut at "
                                       << control->font().pointSizeF() << " points";
    if (qobject_cast<QGroupBox*>(control) == nullptr) {
      placed.push_back({what, QRect(control->mapTo(window, QPoint(0, 0)), control->size())});
    }
  }
  return placed;
}

std::vector<std::string> Overlaps(const std::vector<Placed>& placed) {
  std::vector<std::string> overlaps;
  for (std::size_t i = 0; i < placed.size(); ++i) {
    for (std::size_t j = i + 1; j < placed.size(); ++j) {
      if (placed[i].area.intersects(placed[j].area)) {
        overlaps.push_back(placed[i].what + " / " + placed[j].what);
      }
    }
  }
  return overlaps;
}

TEST(LargeText, DialogsKeepCaptionsWholeAndControlsApart) {
  InstallProgramResources();
  const QFont normal = QApplication::font();
  QFont large = normal;
  large.setPointSizeF(normal.pointSizeF() * 1.5);
  for (const char* name : {"QUESTIONLIST", "EDITQUESTION", "PRINTDIALOG", "ABOUT", "QUIZSETS",
                           "FINDQUESTION", "FINDALL", "GOTOQUESTION"}) {
    const std::vector<std::string> atNormal = Overlaps(LayOut(name));
    QApplication::setFont(large);
    const std::vector<std::string> atLarge = Overlaps(LayOut(name));
    QApplication::setFont(normal);
    // The template itself lets some controls touch, such as the answer boxes: the same at
    // either font.
    EXPECT_EQ(atLarge, atNormal) << name;
  }
}

}  // namespace
