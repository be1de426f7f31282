#pragma once

#include <QClipboard>
#include <QPlainTextEdit>

#include <string>

#include "toolkit/controls/TControl.h"
#include "toolkit/input/KeyPressFilter.h"

// Multi-line text area: editable, sunken, word-wrapped, no scroll bars;
// Enter makes a new line, Tab moves the focus. Lines are spaced as the
// classic controls space them (ClassicLineLayout). Pasted or dropped text
// fills it up to kPasteLimit characters; the rest is left out. A paste takes
// the clipboard's text as ClipboardText gives it: within a short wait.
class TMemo : public QPlainTextEdit, public TControl {
  Q_OBJECT
  Q_INTERFACES(TControl)

 public:
  // Far more than anyone types. Qt's line breaking takes time that grows
  // faster than the length of a word: a pasted word of a million characters
  // froze the window for more than a minute, one of ten thousand takes
  // some ten milliseconds.
  static constexpr qsizetype kPasteLimit = 10'000;

  explicit TMemo(QWidget* parent);

  std::string Text() const;
  void SetText(const std::string& text);

  TKeyPressEvent OnKeyPress;

  // Shown again, it is read afresh by a screen reader (RenewAccessibleIdentity).
  void setVisible(bool visible) override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void insertFromMimeData(const QMimeData* source) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void PasteText(QClipboard::Mode mode);
};
