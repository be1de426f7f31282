#pragma once

#include <QPlainTextEdit>

#include <string>

#include "KeyPressFilter.h"
#include "TControl.h"

// Multi-line text area: editable, sunken, word-wrapped, no scroll bars;
// Enter makes a new line, Tab moves the focus. Lines are spaced as the
// classic controls space them (ClassicLineLayout).
class TMemo : public QPlainTextEdit, public TControl {
  Q_OBJECT
  Q_INTERFACES(TControl)

 public:
  explicit TMemo(QWidget* parent);

  std::string Text() const;
  void SetText(const std::string& text);

  TKeyPressEvent OnKeyPress;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
};
