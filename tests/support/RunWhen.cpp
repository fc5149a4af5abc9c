#include "tests/support/RunWhen.h"

#include <utility>

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QTimer>
#include <QWidget>

namespace {

constexpr int kPollMilliseconds = 1;
constexpr int kPollLimit = 20000;
// More modal widgets than any test stacks; stops a widget that refuses to close from looping.
constexpr int kModalLimit = 32;

// Ends every modal run, innermost first, without going through the widgets' own responses.
void CloseModalWidgets() {
  for (int left = kModalLimit; left > 0; --left) {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal == nullptr) return;
    if (auto* dialog = qobject_cast<QDialog*>(modal)) {
      dialog->done(QDialog::Rejected);
    } else if (!modal->close()) {
      modal->hide();
    }
  }
}

void Poll(std::function<bool()> ready, std::function<void()> action, const QObject* scope,
          int triesLeft) {
  QTimer::singleShot(kPollMilliseconds, scope, [ready = std::move(ready), action = std::move(action),
                                                scope, triesLeft]() mutable {
    if (ready()) {
      action();
    } else if (triesLeft == 0) {
      ADD_FAILURE() << "gave up waiting after " << kPollLimit << " tries";
      CloseModalWidgets();
    } else {
      Poll(std::move(ready), std::move(action), scope, triesLeft - 1);
    }
  });
}

}  // namespace

void RunWhen(std::function<bool()> ready, std::function<void()> action, const QObject* scope) {
  Poll(std::move(ready), std::move(action), scope != nullptr ? scope : qApp, kPollLimit);
}
