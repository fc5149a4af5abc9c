/*
 * Shows the guide in a single browser window that is made on demand and reused while it exists. A
 * guarded pointer holds the window: once it has been closed and deleted the pointer reads null,
 * and the next request builds a new one.
 */
#include "windowing/HelpViewer.h"

#include <string>

#include <QPointer>
#include <QTextBrowser>

#include "windowing/WindowImpl.h"

namespace {

QPointer<QTextBrowser>& Viewer() {
  static QPointer<QTextBrowser> viewer;
  return viewer;
}

std::string& ShownPage() {
  static std::string page;
  return page;
}

}  // namespace

void ShowHelpContents(TWindow* owner, std::string_view guidePath) {
  QPointer<QTextBrowser>& viewer = Viewer();
  if (!viewer) {
    viewer = new QTextBrowser();
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setOpenExternalLinks(false);
    viewer->resize(560, 520);
  }
  ShownPage() = std::string(guidePath);
  // The path has to bring its own colon: ":/guide.html" becomes "qrc:/guide.html".
  viewer->setSource(QUrl(QStringLiteral("qrc") + QString::fromUtf8(guidePath.data(),
                                                                  static_cast<qsizetype>(guidePath.size()))));
  // The title comes from the loaded document, so it is read after setSource.
  viewer->setWindowTitle(viewer->documentTitle().isEmpty() ? QStringLiteral("Help")
                                                          : viewer->documentTitle());
  if (owner != nullptr && owner->Impl().widget) {
    viewer->move(owner->Impl().widget->geometry().topRight() + QPoint(16, 0));
  }
  viewer->show();
  viewer->raise();
  viewer->activateWindow();
}

void CloseHelp() {
  if (Viewer()) Viewer()->close();
  ShownPage().clear();
}

// Closing deletes the window only later, from the event loop; until then the pointer is still set
// and isVisible gives the answer.
bool IsHelpShown() { return Viewer() && Viewer()->isVisible(); }

// The view points into the stored string, so it holds only until the next ShowHelpContents or
// CloseHelp.
std::string_view HelpPageShown() { return ShownPage(); }
