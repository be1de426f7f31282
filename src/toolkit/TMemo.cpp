/*
 * Text area built on a document of its own, laid out by ClassicLineLayout. Key presses and
 * input-method commits go to the delivery functions together with OnKeyPress and the
 * QPlainTextEdit handler that finishes the work.
 */
#include "TMemo.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextDocument>

#include "ClassicLineLayout.h"

TMemo::TMemo(QWidget* parent) : QPlainTextEdit(parent) {
  auto* lines = new QTextDocument(this);
  // The layout must be in place before setDocument(), because QPlainTextEdit takes only documents
  // with a plain-text layout.
  lines->setDocumentLayout(new ClassicLineLayout(lines));
  // A new document starts with the application's default font, not this widget's.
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
  // Comes after setDocument(), so that the margin goes to the new document and not to the one it
  // replaced.
  document()->setDocumentMargin(1);
}

std::string TMemo::Text() const { return ToUtf8(toPlainText()); }

void TMemo::SetText(const std::string& text) { setPlainText(FromUtf8(text)); }

void TMemo::keyPressEvent(QKeyEvent* event) {
  DeliverKeyPress(OnKeyPress, event, [this](QKeyEvent* key) { QPlainTextEdit::keyPressEvent(key); });
}

void TMemo::inputMethodEvent(QInputMethodEvent* event) {
  DeliverInputMethodCommit(*this, OnKeyPress, event,
                           [this](QInputMethodEvent* commit) { QPlainTextEdit::inputMethodEvent(commit); });
}

// Qt 6.4 reads the first of the offered formats without looking whether there
// is one: pasting from an empty clipboard crashed. With nothing offered there
// is nothing to paste.
void TMemo::insertFromMimeData(const QMimeData* source) {
  if (!source || source->formats().isEmpty()) return;
  QPlainTextEdit::insertFromMimeData(source);
}
