/*
 * Ties a window object to its Qt widget and routes messages through a table of handlers. The
 * object can exist before its widget: Create makes the frame and menu from Attr, and Show then
 * sizes and displays it. Dispatch picks the response kind from the message, taking the low 16 bits
 * of wParam as the id for WM_COMMAND, and calls the bound handler. Without one, an overridable
 * default runs, and these pass on to DefWndProc what they do not handle.
 */
#include "windowing/TWindow.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMenuBar>
#include <QShortcut>

#include "windowing/FrameWidget.h"
#include "windowing/MenuBuilder.h"
#include "windowing/Resources.h"
#include "windowing/StandardIds.h"
#include "windowing/Utf8QString.h"
#include "windowing/WindowImpl.h"

TWindow::TWindow(TWindow* parent, std::string_view title)
    : impl(std::make_unique<WindowImpl>(*this)), parent(parent), title(title) {
  if (parent != nullptr) parent->AddChild(this);
}

// Children are not owned: they live on and only lose their parent link. The widget is deleted
// here, while impl, to which it was given a reference, still exists.
TWindow::~TWindow() {
  if (parent != nullptr) parent->RemoveChild(this);
  for (TWindow* child : children) child->parent = nullptr;
  delete impl->widget.data();
}

bool TWindow::Create() {
  // A dialog has had its widget since construction, so no frame is made for it.
  if (impl->widget) return true;
  auto* frame = new FrameWidget(*impl, Attr.style);
  impl->Attach(frame);
  frame->setWindowTitle(QString::fromStdString(title));
  if (!Attr.menuName.empty()) {
    const MenuTemplate* menu = FindMenuTemplate(Attr.menuName);
    if (menu == nullptr) return false;
    BuildMenuBar(*menu, *frame->menuBar(), *impl);
  }
  frame->move(Attr.x, Attr.y);
  return true;
}

void TWindow::Show() {
  if (auto* frame = dynamic_cast<FrameWidget*>(impl->widget.data())) {
    // Create sets only the position; the size from Attr is applied at this point.
    frame->ShowWithOuterSize(QSize(Attr.width, Attr.height));
  } else if (impl->widget) {
    impl->widget->show();
  }
}

void TWindow::CloseWindow() {
  if (impl->widget) impl->widget->close();
}

// Stops at the first child that refuses; without children the answer is true. An override must
// call this version if the children are still to be asked.
bool TWindow::CanClose() {
  return std::all_of(children.begin(), children.end(),
                     [](TWindow* child) { return child->CanClose(); });
}

// Qt takes ownership of the event and discards it if the receiver dies first. The receiver is part
// of impl, so posting needs no widget.
void TWindow::PostMessage(unsigned message, std::uint32_t wParam, std::int32_t lParam) {
  QCoreApplication::postEvent(&impl->receiver,
                              new PostedMessageEvent(TMessage{message, wParam, lParam}));
}

void TWindow::Dispatch(TMessage& message) {
  if (message.message == WM_COMMAND) {
    const unsigned id = message.wParam & 0xFFFFu;
    if (IsControlNotification(message)) {
      if (const Response* response = FindResponse(ResponseKind::Control, id)) {
        response->handler(message);
      } else {
        DefChildNotification(message);
      }
      return;
    }
    if (const Response* response = FindResponse(ResponseKind::Command, id)) {
      response->handler(message);
    } else {
      DefCommand(message);
    }
    return;
  }
  if (const Response* response = FindResponse(ResponseKind::Message, message.message)) {
    response->handler(message);
  } else {
    DefWndProc(message);
  }
}

void TWindow::EnableMenuItem(unsigned command, bool enabled) {
  if (auto it = impl->menuItems.find(command); it != impl->menuItems.end()) {
    it->second->setEnabled(enabled);
  }
}

bool TWindow::IsMenuItemEnabled(unsigned command) const {
  auto it = impl->menuItems.find(command);
  return it != impl->menuItems.end() && it->second->isEnabled();
}

void TWindow::CheckMenuItem(unsigned command, bool checked) {
  if (auto it = impl->menuItems.find(command); it != impl->menuItems.end()) {
    // Recorded apart from the action, since a checkable QAction toggles itself when picked;
    // IsMenuItemChecked reads this record.
    impl->menuChecks[command] = checked;
    it->second->setCheckable(true);
    it->second->setChecked(checked);
  }
}

bool TWindow::IsMenuItemChecked(unsigned command) const {
  auto it = impl->menuChecks.find(command);
  return it != impl->menuChecks.end() && it->second;
}

// Needs the widget, so it comes after Create. Load a table once per window: two shortcuts with the
// same keys are ambiguous to Qt, which then does not emit activated.
bool TWindow::LoadAccelerators(std::string_view name) {
  const AcceleratorTable* table = FindAcceleratorTable(name);
  if (table == nullptr || !impl->widget) return false;
  for (const AcceleratorTemplate& key : table->keys) {
    auto* shortcut = new QShortcut(QKeySequence(Utf8QString(key.keys)), impl->widget);
    const unsigned command = key.command;
    QObject::connect(shortcut, &QShortcut::activated, impl->widget, [this, command] {
      TMessage message{WM_COMMAND, command, 0};
      Dispatch(message);
    });
  }
  return true;
}

int TWindow::ClientWidth() const {
  const QWidget* client = ClientAreaOf(impl->widget.data());
  return client != nullptr ? client->width() : 0;
}

int TWindow::ClientHeight() const {
  const QWidget* client = ClientAreaOf(impl->widget.data());
  return client != nullptr ? client->height() : 0;
}

void TWindow::Respond(ResponseKind kind, unsigned key, Handler handler) {
  responses.push_back({kind, key, std::move(handler)});
}

void TWindow::DefWndProc(TMessage&) {}

void TWindow::GetWindowClass(WindowClass&) {}

void TWindow::Paint(TPaintContext&) {}

void TWindow::DefChildNotification(TMessage& message) { DefWndProc(message); }

void TWindow::DefCommand(TMessage& message) {
  if ((message.wParam & 0xFFFFu) == CM_EXIT) {
    CloseWindow();
  } else {
    DefWndProc(message);
  }
}

// The earliest binding wins when a kind and key are bound twice. The pointer leads into responses
// and may dangle after the next Respond, so a handler must not bind responses while it runs.
const TWindow::Response* TWindow::FindResponse(ResponseKind kind, unsigned key) const {
  for (const Response& response : responses) {
    if (response.kind == kind && response.key == key) return &response;
  }
  return nullptr;
}

void TWindow::AddChild(TWindow* child) { children.push_back(child); }

void TWindow::RemoveChild(TWindow* child) { std::erase(children, child); }
