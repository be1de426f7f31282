#pragma once

#include <QClipboard>
#include <QLineEdit>

#include <string>

#include "KeyPressFilter.h"
#include "TControl.h"

// One-line text field with no length limit. All its text is selected when the
// focus comes into it from elsewhere (Tab, the program, the window's
// activation with no control focused), but not on a click and not when the
// window comes back with the focus still in it. It holds one line: text
// pasted or dropped into it keeps what comes before its first line break.
class TEdit : public QLineEdit, public TControl {
  Q_OBJECT
  Q_INTERFACES(TControl)

 public:
  explicit TEdit(QWidget* parent);

  std::string Text() const;
  void SetText(const std::string& text);

  // The height that fits the field's font.
  int FittedHeight() const;

  TKeyPressEvent OnKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void PasteFirstLine(QClipboard::Mode mode);
};
