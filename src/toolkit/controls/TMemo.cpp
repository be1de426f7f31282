/*
 * A plain text edit whose document is laid out by ClassicLineLayout and whose keys and
 * input-method commits pass through OnKeyPress first. The paste key and the middle button both end
 * in PasteText, which fetches the text itself and hands it to insertFromMimeData. The length limit
 * is applied there, so it holds for pastes and drops alike, but not for typing or SetText.
 */
#include "toolkit/controls/TMemo.h"

#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

#include "toolkit/controls/Accessible.h"
#include "toolkit/drawing/ClassicLineLayout.h"
#include "toolkit/input/ClipboardText.h"

using toolkit::ClassicLineLayout;
using toolkit::ClipboardText;
using toolkit::DeliverInputMethodCommit;
using toolkit::DeliverKeyPress;
using toolkit::FromUtf8;
using toolkit::ToUtf8;

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  auto* lines = new QTextDocument(this);
  // The layout must be in place before setDocument: QPlainTextEdit turns away a document that
  // lacks a plain-text layout.
  lines->setDocumentLayout(new ClassicLineLayout(lines));
  lines->setDefaultFont(font());
  setDocument(lines);
  setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
  setBackgroundRole(QPalette::Base);
  setLineWrapMode(QPlainTextEdit::WidgetWidth);
  setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  setTabChangesFocus(true);
  setFocusPolicy(Qt::StrongFocus);
  document()->setDocumentMargin(1);
}

std::string TMemo::Text() const { return ToUtf8(toPlainText()); }

void TMemo::SetText(const std::string& text) { setPlainText(FromUtf8(text)); }

void TMemo::keyPressEvent(QKeyEvent* event) {
  DeliverKeyPress(OnKeyPress, event, [this](QKeyEvent* key) {
    // Qt's own paste would read the clipboard directly, so the key is taken here. It counts as
    // handled even when the area is read-only and nothing is inserted.
    if (key->matches(QKeySequence::Paste)) {
      key->accept();
      return PasteText(QClipboard::Clipboard);
    }
    QPlainTextEdit::keyPressEvent(key);
  });
}

void TMemo::PasteText(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString text = ClipboardText(mode);
  if (text.isEmpty()) return;
  QMimeData pasted;
  pasted.setText(text);
  insertFromMimeData(&pasted);
}

// The middle button pastes the X11 selection where it is pressed.
void TMemo::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection()) {
    if (!isReadOnly()) {
      // Moving the cursor also drops the current selection, so the pasted text is added at the
      // pointer and replaces nothing.
      setTextCursor(cursorForPosition(event->position().toPoint()));
      PasteText(QClipboard::Selection);
    }
    return event->accept();
  }
  QPlainTextEdit::mouseReleaseEvent(event);
}

void TMemo::inputMethodEvent(QInputMethodEvent* event) {
  DeliverInputMethodCommit(*this, OnKeyPress, event,
                           [this](QInputMethodEvent* commit) { QPlainTextEdit::inputMethodEvent(commit); });
}

// Qt 6.4 reads the first of the offered formats without looking whether there
// is one: pasting from an empty clipboard crashed. With nothing offered there
// is nothing to paste. Text that would take the text area past kPasteLimit
// characters is cut where it reaches it.
void TMemo::insertFromMimeData(const QMimeData* source) {
  if (!source || source->formats().isEmpty()) return;
  const QString text = source->text();
  const QTextCursor selection = textCursor();
  // characterCount includes the closing paragraph mark, hence the 1; selected text is about to be
  // replaced and does not count. With 9,990 characters and 20 of them selected, 9,970 are kept,
  // and a paste of 50 is cut to 30.
  const qsizetype kept = document()->characterCount() - 1 - (selection.selectionEnd() - selection.selectionStart());
  // SetText can fill the area past the limit, which would make the room negative.
  const qsizetype room = std::max<qsizetype>(0, kPasteLimit - kept);
  if (text.size() <= room) return QPlainTextEdit::insertFromMimeData(source);
  qsizetype cut = room;
  // A cut between the two halves of a surrogate pair would leave half a character, so the first
  // half goes too.
  if (cut > 0 && text.at(cut - 1).isHighSurrogate()) --cut;
  QMimeData fitting;
  fitting.setText(text.left(cut));
  QPlainTextEdit::insertFromMimeData(&fitting);
}

void TMemo::setVisible(bool visible) {
  // Asked before the base call changes isHidden, so repeating the present state does neither.
  if (visible && isHidden()) toolkit::RenewAccessibleIdentity(*this);
  else if (!visible && !isHidden()) toolkit::ForgetAccessibleRenewals(*this);
  QPlainTextEdit::setVisible(visible);
}
