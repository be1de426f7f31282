#include "toolkit/controls/TForm.h"

#include <QApplication>
#include <QChildEvent>
#include <QExposeEvent>
#include <QIcon>
#include <QPixmap>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <algorithm>
#include <cmath>

#include "toolkit/controls/Accessible.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/desktop/DesktopSession.h"
#include "toolkit/desktop/FrameExtents.h"
#include "toolkit/desktop/FrameExtentsWatch.h"
#include "toolkit/desktop/TaskbarEntry.h"
#include "toolkit/drawing/EmbeddedPicture.h"
#include "toolkit/drawing/TextHeight.h"

using toolkit::FrameExtents;
using toolkit::FromUtf8;
using toolkit::InstallAccessibleControls;
using toolkit::IsScreen;
using toolkit::TellScreenLeaving;
using toolkit::PixelDensity;
using toolkit::ReadPicture;
using toolkit::SetTaskbarEntry;
using toolkit::StartupShow;
using toolkit::TextHeight;
using toolkit::WatchFrameExtents;
using toolkit::WindowActivatesAfterFirstFrame;
using toolkit::WindowFramedOnlyOnceMapped;

TForm::TForm() {
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setBackgroundRole(QPalette::Button);
  setAutoFillBackground(true);
  setFocusPolicy(Qt::NoFocus);
  InstallAccessibleControls();
  // Before the platform window exists: X11 takes the taskbar class from the
  // application's name as it makes the window.
  SetTaskbarEntry(*this);
}

void TForm::SetCaption(const std::string& caption) { setWindowTitle(FromUtf8(caption)); }

void TForm::SetClientSize(int width, int height) { resize(width, height); }

void TForm::SetIcon(const QStringList& pictures) {
  iconPictures_ = pictures;
  if (activatedOnce_) PutUpIcon();
}

void TForm::PutUpIcon() {
  QIcon icon;
  for (const QString& picture : iconPictures_) icon.addPixmap(QPixmap::fromImage(ReadPicture(picture)));
  setWindowIcon(icon);
}

void TForm::SetDesignFont(int pixels) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  const int density = screen ? static_cast<int>(std::lround(screen->logicalDotsPerInch()))
                             : PixelDensity::kDesignDensity;
  QFont windowFont = font();
  windowFont.setPixelSize(PixelDensity::WindowFontPixels(pixels, density));
  setFont(windowFont);
  density_ = PixelDensity(density, TextHeight(windowFont));
}

QWidget* TForm::ActiveControl() const {
  QWidget* focused = focusWidget();
  return focused && focused != this ? focused : nullptr;
}

namespace {

void AppendInTabOrder(const QWidget& parent, std::vector<QWidget*>& sequence) {
  std::vector<std::pair<int, QWidget*>> ordered;
  for (QObject* child : parent.children()) {
    auto* widget = qobject_cast<QWidget*>(child);
    auto* control = qobject_cast<TControl*>(child);
    if (widget && control && control->TabOrder >= 0) ordered.emplace_back(control->TabOrder, widget);
  }
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [order, widget] : ordered) {
    sequence.push_back(widget);
    AppendInTabOrder(*widget, sequence);
  }
}

}  // namespace

std::vector<QWidget*> TForm::TabSequence() const {
  std::vector<QWidget*> sequence;
  AppendInTabOrder(*this, sequence);
  return sequence;
}

bool TForm::CanTakeTabFocus(QWidget* control) const {
  const TControl* tabbable = qobject_cast<TControl*>(control);
  return tabbable && tabbable->IsTabStop() && control->isVisible() && control->isEnabled();
}

void TForm::SelectNext(bool forward) {
  const std::vector<QWidget*> sequence = TabSequence();
  const auto count = static_cast<std::ptrdiff_t>(sequence.size());
  if (count == 0) return;
  const auto found = std::find(sequence.begin(), sequence.end(), ActiveControl());
  std::ptrdiff_t index = found != sequence.end() ? found - sequence.begin() : (forward ? -1 : count);
  for (std::ptrdiff_t step = 0; step < count; ++step) {
    index = ((forward ? index + 1 : index - 1) % count + count) % count;
    if (CanTakeTabFocus(sequence[index])) {
      sequence[index]->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
      return;
    }
  }
}

bool TForm::focusNextPrevChild(bool next) {
  // Qt asks this when the focused control, or a group holding it, is hidden:
  // the focus then goes to the window itself, not to another control.
  QWidget* focused = ActiveControl();
  if (focused && !focused->isVisible()) {
    setFocus(Qt::OtherFocusReason);
    return true;
  }
  SelectNext(next);
  return true;
}

void TForm::ShowAsRequested(StartupShow request) {
  switch (request) {
    case StartupShow::Maximized:
      showMaximized();
      break;
    case StartupShow::MinimizedWithoutActivation:
      setAttribute(Qt::WA_ShowWithoutActivating);
      showMinimized();
      break;
    case StartupShow::Normal:
      show();
      break;
  }
}

void TForm::setVisible(bool visible) {
  // As on the classic platform, a window shown to be activated is activated
  // as it is shown, before anything is painted: the first activation's
  // handler arranges the screen first, so the controls it hides are never
  // shown. A window shown without activation runs it once it is activated.
  if (visible && !shownOnce_ && !testAttribute(Qt::WA_ShowWithoutActivating) &&
      !(windowState() & Qt::WindowMinimized))
    RunFirstActivationHandler();
  QWidget::setVisible(visible);
}

void TForm::RunFirstActivationHandler() {
  if (firstActivationHandled_) return;
  firstActivationHandled_ = true;
  if (OnFirstActivation) OnFirstActivation();
}

void TForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (shownOnce_ || event->spontaneous()) return;
  shownOnce_ = true;
  frameStatedBeforeMapping_ = WatchFrameExtents(*this, [this] { FrameStated(); });
  CentreOnDesktop();
  // Nothing is painted before the activation handler has arranged the screen.
  windowHandle()->installEventFilter(this);
  if (!testAttribute(Qt::WA_ShowWithoutActivating)) activateWindow();
}

// The window is centred by its outer size, its frame as the window manager
// has stated it so far. Where it states the frame only once it has framed
// the window (X11), the first activation centres it once more, and so does
// each frame stated later while the window stands where it was put.
void TForm::CentreOnDesktop() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!primary || (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
    return;
  const QRect desktopRect = primary->virtualGeometry();
  const QSize desktop = desktopRect.size();
  // Before the first activation an X11 window is not mapped yet: unless the
  // window manager has told its frame in advance, there is none to ask the
  // server for.
  const bool frameKnown = activatedOnce_ || frameStatedBeforeMapping_ || !WindowFramedOnlyOnceMapped();
  const QMargins frame = frameKnown ? FrameExtents(*this) : QMargins();
  const QSize outer = size().grownBy(frame);
  // Counted from the primary monitor's corner, which need not be the origin.
  const QPoint origin = primary->geometry().topLeft();
  QPoint outerCorner(origin.x() + std::max(0, (desktop.width() - outer.width()) / 2),
                     origin.y() + std::max(0, (desktop.height() - outer.height()) / 2));
  // Where the primary monitor is not the leftmost or topmost, that would put
  // part of the window past the desktop's right or bottom edge: it moves back
  // just far enough, never past the left or top edge.
  outerCorner.setX(std::max(desktopRect.left(), std::min(outerCorner.x(), desktopRect.right() + 1 - outer.width())));
  outerCorner.setY(std::max(desktopRect.top(), std::min(outerCorner.y(), desktopRect.bottom() + 1 - outer.height())));
  // Placed by the client area, whatever Qt itself knows of the frame yet.
  placedAt_ = outerCorner + QPoint(frame.left(), frame.top());
  centredBy_ = frame;
  windowHandle()->setPosition(placedAt_);
}

void TForm::FrameStated() {
  // Moved since it was put there (by the participant, or by the window
  // manager's own rule): it stays where it is.
  if (FrameExtents(*this) == centredBy_ || windowHandle()->position() != placedAt_) return;
  CentreOnDesktop();
}

bool TForm::eventFilter(QObject* watched, QEvent* event) {
  // A screen hidden by a handler (not the whole window going) is told to a
  // screen reader.
  if (event->type() == QEvent::Hide && !event->spontaneous() && activatedOnce_ && watched->isWidgetType() &&
      watched->parent() == this) {
    if (IsScreen(*static_cast<QWidget*>(watched))) TellScreenLeaving(*this);
    return false;
  }
  if (watched == windowHandle() && event->type() == QEvent::Expose && !activatedOnce_) {
    // Where the window is activated only once it has shown a frame, waiting
    // would wait for ever: the screen is arranged now, and then painted.
    if (WindowActivatesAfterFirstFrame()) {
      ArrangeFirstScreen();
      return false;
    }
    exposePending_ = true;
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

bool TForm::event(QEvent* event) {
  if (event->type() == QEvent::ChildAdded)
    if (QObject* child = static_cast<QChildEvent*>(event)->child(); child->isWidgetType()) child->installEventFilter(this);
  const bool handled = QWidget::event(event);
  if (event->type() == QEvent::WindowActivate) Activated();
  return handled;
}

void TForm::ArrangeFirstScreen() {
  activatedOnce_ = true;
  CentreOnDesktop();
  RunFirstActivationHandler();
  windowHandle()->removeEventFilter(this);
  if (exposePending_) {
    exposePending_ = false;
    QExposeEvent expose(QRect(QPoint(0, 0), windowHandle()->size() * devicePixelRatio()));
    QCoreApplication::sendEvent(windowHandle(), &expose);
  }
  PutUpIcon();
}

void TForm::Activated() {
  if (!activatedOnce_) ArrangeFirstScreen();
  if (!ActiveControl()) SelectNext(true);
  // With no tab stop to take it the window keeps the focus itself; Qt would
  // otherwise hand it to a control of its own choosing.
  if (!ActiveControl()) setFocus(Qt::ActiveWindowFocusReason);
}
