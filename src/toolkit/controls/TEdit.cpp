#include "toolkit/controls/TEdit.h"

#include <QAction>
#include <QClipboard>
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

#include <algorithm>
#include <limits>

#include "toolkit/drawing/TextHeight.h"
#include "toolkit/input/ClipboardText.h"

using toolkit::ClipboardText;
using toolkit::DeliverInputMethodCommit;
using toolkit::DeliverKeyPress;
using toolkit::FromUtf8;
using toolkit::TextHeight;
using toolkit::ToUtf8;

namespace {
// Sunken border, inner margin and the space above and below the text.
constexpr int kFrameAndMargins = 8;

// What comes before the first line break: LF, CR, or CR LF.
QString FirstLine(const QString& text) {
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

void TEdit::SetText(const std::string& text) {
  beforePaste_.reset();
  setText(FromUtf8(text));
}

int TEdit::FittedHeight() const { return TextHeight(font()) + kFrameAndMargins; }

void TEdit::keyPressEvent(QKeyEvent* event) {
  DeliverKeyPress(OnKeyPress, event, [this](QKeyEvent* key) {
    if (key->matches(QKeySequence::Paste) && !isReadOnly()) {
      key->accept();
      return PasteFirstLine(PasteSource::Clipboard);
    }
    if (key->matches(QKeySequence::Undo) && CanUndoPaste()) {
      key->accept();
      return Undo();
    }
    QLineEdit::keyPressEvent(key);
  });
}

void TEdit::PasteFirstLine(PasteSource source) {
  if (isReadOnly()) return;
  const QClipboard::Mode mode = source == PasteSource::Selection ? QClipboard::Selection : QClipboard::Clipboard;
  const QString line = FirstLine(ClipboardText(mode));
  if (!line.isEmpty() || hasSelectedText()) InsertAsOneStep(line);
}

// Qt's own insert keeps a step to undo for every character, some twenty bytes
// each: a paste of ten million characters took more than half a gigabyte.
// Setting the whole text keeps no steps; the field keeps its own one. What
// would take the field past kPasteLimit characters is left out.
void TEdit::InsertAsOneStep(const QString& line) {
  const int start = hasSelectedText() ? selectionStart() : cursorPosition();
  BeforePaste before{text(), start, selectionLength(), cursorPosition(), {}};
  const qsizetype room = std::max<qsizetype>(0, kPasteLimit - (before.text.size() - before.selectionLength));
  qsizetype fits = std::min(line.size(), room);
  if (fits < line.size() && fits > 0 && line.at(fits - 1).isHighSurrogate()) --fits;
  if (fits == 0 && before.selectionLength == 0) return;
  QString after = before.text;
  after.replace(start, before.selectionLength, line.left(fits));
  setText(after);
  setCursorPosition(start + static_cast<int>(fits));
  before.textAfter = text();
  beforePaste_ = std::move(before);
}

// The paste can be undone while Qt has nothing left to undo since and the
// text is still the one the paste left.
bool TEdit::CanUndoPaste() const {
  return !isReadOnly() && !isUndoAvailable() && beforePaste_ && text() == beforePaste_->textAfter;
}

void TEdit::Undo() {
  if (!CanUndoPaste()) return undo();
  const BeforePaste before = std::move(*beforePaste_);
  beforePaste_.reset();
  setText(before.text);
  if (before.selectionLength == 0)
    setCursorPosition(before.cursor);
  else if (before.cursor == before.selectionStart)
    setSelection(before.selectionStart + before.selectionLength, -before.selectionLength);
  else
    setSelection(before.selectionStart, before.selectionLength);
}

// The middle button pastes the X11 selection.
void TEdit::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
    deselect();
    PasteFirstLine(PasteSource::Selection);
    return event->accept();
  }
  QLineEdit::mouseReleaseEvent(event);
}

// Qt's own menu, with its Paste item pasting the first line and its Undo item
// undoing a paste too.
void TEdit::contextMenuEvent(QContextMenuEvent* event) {
  QMenu* menu = createStandardContextMenu();
  if (!menu) return;
  const QString paste = QCoreApplication::translate("QLineEdit", "&Paste");
  const QString undoItem = QCoreApplication::translate("QLineEdit", "&Undo");
  for (QAction* action : menu->actions()) {
    const QString item = action->text().section(QLatin1Char('\t'), 0, 0);
    if (item == paste) {
      action->disconnect(this);
      connect(action, &QAction::triggered, this, [this] { PasteFirstLine(PasteSource::Clipboard); });
    } else if (item == undoItem) {
      action->disconnect(this);
      action->setEnabled(isUndoAvailable() || CanUndoPaste());
      connect(action, &QAction::triggered, this, &TEdit::Undo);
    }
  }
  menu->setAttribute(Qt::WA_DeleteOnClose);
  menu->popup(event->globalPos());
}

// Text from elsewhere goes in where it is dropped, as one step to undo: Qt
// drops an empty text, which puts the cursor there and accepts the drop, and
// the first line goes in at the cursor. Text dragged within the field is Qt's
// to move.
void TEdit::dropEvent(QDropEvent* event) {
  const QMimeData* offered = event->mimeData();
  if (event->source() == this || isReadOnly() || !offered || !offered->hasText()) return QLineEdit::dropEvent(event);
  const QString line = FirstLine(offered->text());
  QMimeData nothing;
  nothing.setText(QLatin1String(""));
  QDropEvent drop(event->position(), event->possibleActions(), &nothing, event->buttons(), event->modifiers(),
                  event->type());
  drop.setDropAction(event->dropAction());
  QLineEdit::dropEvent(&drop);
  event->setDropAction(drop.dropAction());
  event->setAccepted(drop.isAccepted());
  if (!line.isEmpty()) InsertAsOneStep(line);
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
