/*
 * Lays a proxy over a second instance of the application's style, answering two hints itself and
 * passing the rest on.
 */
#include "windowing/ProgramStyle.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

class OldPlatformStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;

  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    switch (hint) {
      case SH_ComboBox_Popup:
        return 0;
      case SH_DrawMenuBarSeparator:
        return 1;
      default:
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
  }
};

}  // namespace

QStyle& ProgramStyle() {
  static QPointer<QStyle> style;
  if (style.isNull()) {
    // The proxy takes ownership of its base style, so it gets an instance of its own. As a child
    // of qApp it dies with the application; the guarded pointer then turns null and the next call
    // makes another.
    style = new OldPlatformStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(qApp);
  }
  return *style;
}
