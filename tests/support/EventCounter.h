#pragma once

#include <QEvent>
#include <QObject>

// Counts the events of one type that reach the objects it is installed on,
// and lets every one of them through.
class EventCounter : public QObject {
 public:
  explicit EventCounter(QEvent::Type type) : type_(type) {}

  int count = 0;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == type_) ++count;
    return QObject::eventFilter(watched, event);
  }

 private:
  QEvent::Type type_;
};
