#pragma once

#include <QLineEdit>

#include <optional>
#include <string>

#include "toolkit/controls/TControl.h"
#include "toolkit/input/KeyPressFilter.h"

// One-line text field with no limit on what is typed. All its text is selected when the
// focus comes into it from elsewhere (Tab, the program, the window's
// activation with no control focused), but not on a click and not when the
// window comes back with the focus still in it. It holds one line: text
// pasted or dropped into it keeps what comes before its first line break,
// and fills it up to kPasteLimit characters. A paste is one step to undo.
class TEdit : public QLineEdit, public TControl {
  Q_OBJECT
  Q_INTERFACES(TControl)

 public:
  // Far more than anyone types. Qt lays out the whole line of a field, some
  // thirty-five bytes a character: ten million pasted characters took 350 MB
  // more each time the field was drawn.
  static constexpr qsizetype kPasteLimit = 10'000;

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
  // Text and SetText are the field's text in the program's UTF-8; Qt's own
  // text and setText (QString) work through the QLineEdit base, on purpose.
  using QLineEdit::setText;
  using QLineEdit::text;

  // The field as it was before a paste, and the text the paste left.
  struct BeforePaste {
    QString text;
    int selectionStart;
    int selectionLength;
    int cursor;
    QString textAfter;
  };

  // Where a paste takes its text from: the clipboard, or (middle click) the
  // X selection.
  enum class PasteSource { Clipboard, Selection };
  void PasteFirstLine(PasteSource source);
  // Replaces the selection, or inserts at the cursor, as one step to undo.
  void InsertAsOneStep(const QString& line);
  // Undoes what was typed after a paste, then the paste.
  void Undo();
  bool CanUndoPaste() const;

  std::optional<BeforePaste> beforePaste_;
};
