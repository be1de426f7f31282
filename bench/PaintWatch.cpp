/*
 * Records when one target widget is first shown and whether it was painted, while the helpers
 * drive the event loop. Watch clears both records, so it must come before the action to be
 * observed.
 */
#include "bench/PaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include "bench/DisplayRoundTrip.h"

void PaintWatch::Watch(QWidget* target) {
  target_ = target;
  painted_ = false;
  shown_.reset();
}

bool PaintWatch::eventFilter(QObject* watched, QEvent* event) {
  if (watched == target_) {
    if (event->type() == QEvent::Show && !shown_) shown_ = BenchClock::now();
    if (event->type() == QEvent::Paint) painted_ = true;
  }
  return QObject::eventFilter(watched, event);
}

bool AwaitPaint(const PaintWatch& watch) {
  const BenchClock::time_point deadline = BenchClock::now() + std::chrono::seconds(5);
  // The flag is set before the widget paints, but it is tested only after processEvents returns,
  // when the sync is over.
  while (!watch.Painted()) {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (BenchClock::now() > deadline) return false;
  }
  return true;
}

void Settle() {
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents);
  DisplayRoundTrip();
  // Handles events the server sent while the round trip was waiting.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
}
