#pragma once

#include <QObject>

#include <optional>

#include "bench/BenchClock.h"

class QWidget;

// Notes when the watched widget is shown (a handler is switching screens to
// it) and when it is painted. Install it on the application.
class PaintWatch : public QObject {
 public:
  void Watch(QWidget* target);
  bool Painted() const { return painted_; }
  BenchClock::time_point Shown() const { return shown_.value_or(BenchClock::now()); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* target_ = nullptr;
  bool painted_ = false;
  std::optional<BenchClock::time_point> shown_;
};

// Processes events until the watched widget has been painted and the sync
// that painted it has returned; false if that takes more than 5 s.
bool AwaitPaint(const PaintWatch& watch);

// Lets the repaints of what was done before an answer finish.
void Settle();
