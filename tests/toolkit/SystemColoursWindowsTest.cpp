// The window follows the system's colours on Windows: when they change (as
// Display settings changes them, through SetSysColors, which tells every
// window), a panel's face, a text area and a label's caption show the new
// button-face, window and window-text colours, and a selection takes the new
// highlight.
#include <windows.h>

#include <QColor>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include "TForm.h"
#include "TLabel.h"
#include "TMemo.h"
#include "TPanel.h"

namespace {

constexpr int kChanged[] = {COLOR_BTNFACE, COLOR_WINDOW, COLOR_WINDOWTEXT, COLOR_HIGHLIGHT};

QColor FromColorRef(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// The system's colours as they were, put back however the test ends.
class SavedSystemColours {
 public:
  SavedSystemColours() {
    for (int i = 0; i < 4; ++i) saved_[i] = GetSysColor(kChanged[i]);
  }
  ~SavedSystemColours() { SetSysColors(4, kChanged, saved_); }

 private:
  COLORREF saved_[4];
};

int PixelsOf(const QImage& picture, const QRect& area, const QColor& colour) {
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x) count += picture.pixelColor(x, y) == colour;
  return count;
}

}  // namespace

TEST(SystemColours, TheWindowTakesTheSystemsNewColoursWhenTheyChange) {
  SavedSystemColours saved;
  TForm form;
  form.resize(300, 200);
  TPanel panel(&form);
  panel.setGeometry(0, 0, 300, 100);
  TLabel label(&panel);
  label.move(20, 20);
  label.SetCaption("Typ nu de woorden");
  TMemo memo(&form);
  memo.setGeometry(0, 100, 300, 100);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  const QColor face(200, 120, 40), window(230, 255, 230), text(20, 60, 150), highlight(120, 0, 90);
  const COLORREF changed[] = {RGB(face.red(), face.green(), face.blue()), RGB(window.red(), window.green(), window.blue()),
                              RGB(text.red(), text.green(), text.blue()),
                              RGB(highlight.red(), highlight.green(), highlight.blue())};
  ASSERT_TRUE(SetSysColors(4, kChanged, changed));
  ASSERT_EQ(FromColorRef(GetSysColor(COLOR_BTNFACE)), face);
  for (int i = 0; i < 100 && panel.palette().color(QPalette::Button) != face; ++i) QTest::qWait(20);

  const QImage picture = form.grab().toImage();
  EXPECT_EQ(picture.pixelColor(5, 5), face) << "the panel's face";
  EXPECT_EQ(picture.pixelColor(150, 190), window) << "the text area";
  const QRect caption = label.geometry();
  EXPECT_GT(PixelsOf(picture, caption, text), 20) << "the label's caption in the window-text colour";
  EXPECT_EQ(PixelsOf(picture, caption, QColor(Qt::black)), 0) << "no caption pixel in the text colour it had before";
  EXPECT_EQ(memo.palette().color(QPalette::Highlight), highlight) << "the selection's colour";
}
