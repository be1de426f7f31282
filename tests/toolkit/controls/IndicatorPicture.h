#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPalette>
#include <QRect>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "toolkit/controls/TForm.h"

// What a check box or radio button shows of itself, read from its pictures as
// the participant sees them: the box or circle left of the caption, and the
// dotted frame only the focused control wears.

// The box or circle: the pixels that are not the button face, from the left
// edge up to the first column of face alone (the gap before the caption).
struct Indicator {
  QRect bounds;
  bool round = false;   // its four corners show the face: a circle, not a box
  bool marked = false;  // dark ink in its middle: the tick or the dot
  bool operator==(const Indicator&) const = default;
};

inline void PrintTo(const Indicator& indicator, std::ostream* out) {
  const QRect& r = indicator.bounds;
  *out << "columns " << r.left() << "-" << r.right() << ", rows " << r.top() << "-" << r.bottom()
       << (indicator.round ? ", round" : ", square") << (indicator.marked ? ", marked" : ", empty");
}

inline Indicator IndicatorOf(const QImage& picture, const QColor& face) {
  const auto isFace = [&](int x, int y) { return picture.pixelColor(x, y) == face; };
  QRect bounds;
  for (int x = 0; x < picture.width(); ++x) {
    bool inked = false;
    for (int y = 0; y < picture.height(); ++y)
      if (!isFace(x, y)) {
        bounds |= QRect(x, y, 1, 1);
        inked = true;
      }
    if (!inked && !bounds.isNull()) break;
  }
  if (bounds.isNull()) return {};
  const QRect middle = bounds.adjusted(3, 3, -3, -3);
  bool marked = false;
  for (int y = middle.top(); y <= middle.bottom(); ++y)
    for (int x = middle.left(); x <= middle.right(); ++x)
      if (qGray(picture.pixel(x, y)) < 64) marked = true;
  const bool round = isFace(bounds.left(), bounds.top()) && isFace(bounds.right(), bounds.top()) &&
                     isFace(bounds.left(), bounds.bottom()) && isFace(bounds.right(), bounds.bottom());
  return {bounds, round, marked};
}

// The focus frame: the pixels in which the focused control's picture differs
// from the unfocused one's.
struct FocusFrame {
  QRect bounds;
  bool hollow = false;  // only the edges of bounds differ: one frame, nothing inside it
};

inline FocusFrame FocusFrameOf(const QImage& focused, const QImage& unfocused) {
  QRect bounds;
  for (int y = 0; y < focused.height(); ++y)
    for (int x = 0; x < focused.width(); ++x)
      if (focused.pixel(x, y) != unfocused.pixel(x, y)) bounds |= QRect(x, y, 1, 1);
  bool hollow = !bounds.isNull();
  const QRect inside = bounds.adjusted(1, 1, -1, -1);
  for (int y = inside.top(); y <= inside.bottom(); ++y)
    for (int x = inside.left(); x <= inside.right(); ++x)
      if (focused.pixel(x, y) != unfocused.pixel(x, y)) hollow = false;
  return {bounds, hollow};
}

// The control's pictures with the focus, reached by Tab from the window with
// no control focused, and without it, back on the window; show() sets what
// it shows once it has the focus.
struct Pictures {
  QImage focused, unfocused;
};

inline Pictures TabbedToAndAway(TForm& form, QWidget& control, const std::function<void()>& show) {
  form.setFocus();
  QTest::keyClick(form.windowHandle(), Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &control);
  show();
  Pictures pictures{control.grab().toImage(), {}};
  form.setFocus();
  pictures.unfocused = control.grab().toImage();
  return pictures;
}

// Both pictures show the indicator given, and the focused one a single frame
// over the rows given, clear of the indicator.
inline void ExpectIndicatorAndOneFocusFrame(const QWidget& control, const Pictures& pictures,
                                            const Indicator& indicator, int frameTop, int frameBottom) {
  const QColor face = control.palette().color(QPalette::Button);
  EXPECT_EQ(IndicatorOf(pictures.unfocused, face), indicator) << "not focused";
  EXPECT_EQ(IndicatorOf(pictures.focused, face), indicator) << "focused";
  const FocusFrame frame = FocusFrameOf(pictures.focused, pictures.unfocused);
  EXPECT_EQ(frame.bounds.top(), frameTop);
  EXPECT_EQ(frame.bounds.bottom(), frameBottom);
  EXPECT_GT(frame.bounds.left(), indicator.bounds.right()) << "a frame round the indicator";
  EXPECT_TRUE(frame.hollow) << "more than one frame";
}
