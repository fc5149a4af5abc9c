#pragma once

#include <map>
#include <optional>
#include <vector>

#include <QDialog>

struct DialogTemplate;
struct ControlTemplate;
struct WindowImpl;

// The Qt window of a dialog object, built from its template: every control placed from
// dialog units, in template order (which is the tab order), found by id.
class DialogWidget : public QDialog {
 public:
  DialogWidget(WindowImpl& impl, const DialogTemplate& dialogTemplate, QWidget* parent);
  ~DialogWidget() override;

  QWidget* Control(int id) const;
  int IdOf(const QWidget* control) const;
  int BaseUnitX() const { return baseUnitX; }
  int ToPixelsX(int dialogUnits) const { return dialogUnits * baseUnitX / 4; }
  int ToPixelsY(int dialogUnits) const { return dialogUnits * baseUnitY / 8; }

  // Closes the modal run with a result, bypassing the Cancel response. The window it stood
  // over becomes the active one again, so that window's keys work at once on any platform.
  void Finish(int result);

  void reject() override;

 protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  QWidget* MakeControl(const ControlTemplate& control);
  void Notify(int id, unsigned code);
  void PressEnter();
  void ClickRadio(int id);
  // Where the frame goes: the template's position in the owner's client area, on the screen.
  std::optional<QPoint> TemplatePosition() const;

  WindowImpl& impl;
  int baseUnitX;
  int baseUnitY;
  std::vector<std::pair<int, QWidget*>> controls;
  std::map<const QWidget*, int> radioGroups;
  bool placed = false;
  bool closing = false;
  int templateX;
  int templateY;
  // Placed from the template and not yet framed by the window manager.
  bool awaitingFrame = false;
};
