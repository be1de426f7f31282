/*
 * Line field that cuts incoming text at its first line break. The paste key, the menu's Paste and
 * the middle button meet in PasteFirstLine(), while a drop is cut in its own handler. Key presses
 * and input-method commits go to the delivery functions together with OnKeyPress and the QLineEdit
 * handler that finishes the work.
 */
#include "TEdit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <limits>

#include "TextHeight.h"

namespace {
// Sunken border, inner margin and the space above and below the text.
constexpr int kFrameAndMargins = 8;

// What comes before the first line break: LF, CR, or CR LF.
QString FirstLine(const QString& text) {
  // The CR of a CR LF pair is met first, so "a\r\nb" gives "a"; text that starts with a break
  // gives an empty line.
  for (qsizetype i = 0; i < text.size(); ++i)
    if (text.at(i) == QLatin1Char('\n') || text.at(i) == QLatin1Char('\r')) return text.left(i);
  return text;
}
}  // namespace

TEdit::TEdit(QWidget* parent) : QLineEdit(parent) {
  setMaxLength(std::numeric_limits<int>::max());
  setFrame(true);
  setFocusPolicy(Qt::StrongFocus);
}

std::string TEdit::Text() const { return ToUtf8(text()); }

void TEdit::SetText(const std::string& text) { setText(FromUtf8(text)); }

int TEdit::FittedHeight() const { return TextHeight(font()) + kFrameAndMargins; }

void TEdit::keyPressEvent(QKeyEvent* event) {
  DeliverKeyPress(OnKeyPress, event, [this](QKeyEvent* key) {
    // Taken before QLineEdit sees the key, since its own paste would insert the whole clipboard
    // text.
    if (key->matches(QKeySequence::Paste) && !isReadOnly()) {
      key->accept();
      return PasteFirstLine(QClipboard::Clipboard);
    }
    QLineEdit::keyPressEvent(key);
  });
}

void TEdit::PasteFirstLine(QClipboard::Mode mode) {
  if (isReadOnly()) return;
  const QString line = FirstLine(QGuiApplication::clipboard()->text(mode));
  // Inserting an empty line still deletes the selection: with "xy" selected, pasting "\nabc"
  // removes "xy". With nothing selected there is nothing to do.
  if (!line.isEmpty() || hasSelectedText()) insert(line);
}

// The middle button pastes the X11 selection.
void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
    // insert() would replace selected text; without a selection the pasted line goes in at the
    // cursor.
    deselect();
    PasteFirstLine(QClipboard::Selection);
    return event->accept();
  }
  QLineEdit::mouseReleaseEvent(event);
}

// Qt's own menu, with its Paste item pasting the first line.
void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  // Looked up in Qt's own translation context, so it matches in any language Qt's menu is shown
  // in. The item's shortcut follows a tab and is cut off before comparing.
  const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
  for (QAction* action : menu->actions()) {
    if (action->text().section(QLatin1Char('\t'), 0, 0) != paste) continue;
    // Without this, Qt's own paste would run as well as the one connected below.
    action->disconnect(this);
    connect(action, &QAction::triggered, this, [this] { PasteFirstLine(QClipboard::Clipboard); });
  }
  // popup() returns while the menu is still open, so the menu has to delete itself when it closes.
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

void TEdit::dropEvent(QDropEvent* event) {
  const QMimeData* offered = event->mimeData();
  const QString text = offered && offered->hasText() ? offered->text() : QString();
  const QString line = FirstLine(text);
  // Equal lengths mean there was no line break, and the original event can serve.
  if (line.size() == text.size()) return QLineEdit::dropEvent(event);
  QMimeData firstLine;
  firstLine.setText(line);
  QDropEvent drop(event->position(), event->possibleActions(), &firstLine, event->buttons(), event->modifiers(),
                  event->type());
  drop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&drop);
  // The base class answered the substitute event; its action and acceptance are copied back for
  // the drag's source to see.
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
}

void TEdit::inputMethodEvent(QInputMethodEvent* event) {
  DeliverInputMethodCommit(*this, OnKeyPress, event,
                           [this](QInputMethodEvent* commit) { QLineEdit::inputMethodEvent(commit); });
}

void TEdit::focusInEvent(QFocusEvent* event) {
  QLineEdit::focusInEvent(event);
  switch (event->reason()) {
    case Qt::MouseFocusReason:
    case Qt::ActiveWindowFocusReason:
    case Qt::PopupFocusReason:
      break;
    default:
      selectAll();
  }
}

void TEdit::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange) resize(width(), FittedHeight());
}
