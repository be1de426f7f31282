/*
 * Times start-up through an event filter that records the first expose, activation and paint, each
 * once. The first paint of a top-level widget queues Finish, which waits for the display server,
 * prints the phases and ends the event loop. Marks from the caller and from the filter share one
 * list in the order they happen, all counted from the same start.
 */
#include "bench/FirstPaintProbe.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>
#include <QWindow>

#include <cstdio>

#include "bench/DisplayRoundTrip.h"
#include "bench/PeakMemory.h"

void FirstPaintProbe::Mark(const char* name) {
  phases_.emplace_back(name, MicrosecondsBetween(mainEntered_, BenchClock::now()));
}

bool FirstPaintProbe::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::Expose:
      // Application filters see the expose before any filter of the window.
      if (!exposed_ && qobject_cast<QWindow*>(watched)) {
        exposed_ = true;
        Mark("expose");
      }
      break;
    case QEvent::WindowActivate:
      // Child widgets receive WindowActivate as well, so isWindow() keeps the mark to a top-level
      // widget.
      if (auto* widget = qobject_cast<QWidget*>(watched); !activated_ && widget && widget->isWindow()) {
        activated_ = true;
        Mark("activate");
      }
      break;
    case QEvent::Paint:
      if (auto* widget = qobject_cast<QWidget*>(watched); !painted_ && widget && widget->isWindow()) {
        painted_ = true;
        Mark("paint");
        // Runs once the sync that is painting now, flush included, has returned.
        QMetaObject::invokeMethod(
            this, [this, window = QPointer<QWidget>(widget)] { Finish(window); }, Qt::QueuedConnection);
      }
      break;
    default:
      break;
  }
  return QObject::eventFilter(watched, event);
}

// The window comes through a QPointer, so it is null if destroyed before this queued call ran; the
// size then prints as 0x0.
void FirstPaintProbe::Finish(QObject* window) {
  Mark("flushed");
  DisplayRoundTrip();
  // Taken after the round trip, so the total exceeds the "flushed" mark by the server's part.
  const double total = MicrosecondsBetween(mainEntered_, BenchClock::now());
  const long peak = PeakResidentKiB();
  const auto* widget = qobject_cast<QWidget*>(window);
  std::printf("first_paint_us=%.0f peak_kib=%ld size=%dx%d phases=", total, peak, widget ? widget->width() : 0,
              widget ? widget->height() : 0);
  for (std::size_t i = 0; i < phases_.size(); ++i)
    std::printf("%s%s:%.0f", i ? "," : "", phases_[i].first.c_str(), phases_[i].second);
  std::printf("\n");
  std::fflush(stdout);
  QCoreApplication::exit(0);
}
