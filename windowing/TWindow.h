#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "windowing/WindowMessage.h"
#include "windowing/WindowStyles.h"

struct WindowImpl;
class TPaintContext;

// Icon and background that a window registers for its class.
enum class SystemColor { Window, Desktop };
struct WindowClass {
  std::string iconName;
  SystemColor background = SystemColor::Window;
};

// A window object: attributes from which the window is created, a response table that binds
// menu commands, child control notifications and window messages to handlers, and an
// overridable default handling for every message without a response.
class TWindow {
 public:
  struct Attributes {
    int x = 0, y = 0, width = 0, height = 0;  // outer size in pixels
    unsigned style = WS_OVERLAPPEDWINDOW;
    std::string menuName;
  };

  TWindow(TWindow* parent, std::string_view title);
  virtual ~TWindow();
  TWindow(const TWindow&) = delete;
  TWindow& operator=(const TWindow&) = delete;

  Attributes Attr;

  TWindow* Parent() const { return parent; }
  const std::string& Title() const { return title; }

  // Creates the window from the attributes; false when it cannot be created.
  virtual bool Create();
  void Show();

  // Asks the window, through CanClose, and closes it when it agrees. Closing the main
  // window ends the program's message loop. A window never created has nothing to close.
  void CloseWindow();
  // Whether the window may close; the default asks every child window.
  virtual bool CanClose();

  // Queues a message; it is handled after the poster returns, in the running message loop.
  void PostMessage(unsigned message, std::uint32_t wParam = 0, std::int32_t lParam = 0);
  // Handles a message now: its response, or else DefWndProc.
  void Dispatch(TMessage& message);

  // Menu of the window, by command number.
  void EnableMenuItem(unsigned command, bool enabled);
  bool IsMenuItemEnabled(unsigned command) const;
  void CheckMenuItem(unsigned command, bool checked);
  bool IsMenuItemChecked(unsigned command) const;
  // Loads an accelerator table; its keys send their commands to this window.
  bool LoadAccelerators(std::string_view name);

  // Client area size in pixels.
  int ClientWidth() const;
  int ClientHeight() const;

  WindowImpl& Impl() const { return *impl; }

 protected:
  using Handler = std::function<void(TMessage&)>;
  enum class ResponseKind { Command, Control, Message };

  // Binds a handler: a menu command number, a child control id (every notification of the
  // control) or a window message number.
  void Respond(ResponseKind kind, unsigned key, Handler handler);
  template <class W>
  void Respond(ResponseKind kind, unsigned key, void (W::*handler)(TMessage&)) {
    Respond(kind, key, [this, handler](TMessage& m) { (static_cast<W*>(this)->*handler)(m); });
  }
  template <class W>
  void Respond(ResponseKind kind, unsigned key, void (W::*handler)()) {
    Respond(kind, key, [this, handler](TMessage&) { (static_cast<W*>(this)->*handler)(); });
  }

  // Default handling of a message without a response; the base does nothing.
  virtual void DefWndProc(TMessage& message);
  // Lets a window class set its icon and background.
  virtual void GetWindowClass(WindowClass& windowClass);
  // Paints the client area, after the background has been erased.
  virtual void Paint(TPaintContext& context);

  // A child control's notification without a response of its own.
  virtual void DefChildNotification(TMessage& message);
  // A menu command without a response.
  virtual void DefCommand(TMessage& message);

  std::unique_ptr<WindowImpl> impl;

 private:
  friend struct WindowImpl;
  struct Response {
    ResponseKind kind;
    unsigned key;
    Handler handler;
  };
  const Response* FindResponse(ResponseKind kind, unsigned key) const;
  void AddChild(TWindow* child);
  void RemoveChild(TWindow* child);

  TWindow* parent;
  std::string title;
  std::vector<Response> responses;
  std::vector<TWindow*> children;
};
