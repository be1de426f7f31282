#pragma once

#include <QObject>

#include <string>
#include <utility>
#include <vector>

#include "bench/BenchClock.h"

// Watches every event of the application for the first paint of a top-level
// window. When the backing-store sync that sent that paint has returned (so
// the window's picture was flushed) and the display server has handled the
// flush, it reads the peak resident set, prints one line and ends the event
// loop:
//   first_paint_us=N peak_kib=N size=WxH phases=name:us,...
// Times count from `mainEntered`, the first statement of main.
class FirstPaintProbe : public QObject {
 public:
  explicit FirstPaintProbe(BenchClock::time_point mainEntered) : mainEntered_(mainEntered) {}

  // Notes a step of start-up, printed with the result.
  void Mark(const char* name);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Finish(QObject* window);

  BenchClock::time_point mainEntered_;
  std::vector<std::pair<std::string, double>> phases_;
  bool exposed_ = false;
  bool activated_ = false;
  bool painted_ = false;
};
