// The panel: never a tab stop, a raised one-pixel bevel, and children cut off
// at its edges.
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include "tests/support/MakeControl.h"
#include "tests/toolkit/controls/FormFixture.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TPanel.h"

namespace {

// Checks a panel inside a shown window: key presses and clicks must leave the focus on the button,
// and grabbed pixels must show the bevel and the clipping. The fixture builds the controls anew
// for each test, and each test shows the form itself, so one can add a child first.
class PanelWindow : public FormFixture {
 protected:
  PanelWindow() : FormFixture(300, 200) {}

  TPanel* panel = Make<TPanel>(&form, 0, 20, 20, 100, 60);
  TButton* button = Make<TButton>(&form, 1, 150, 150);
};

TEST_F(PanelWindow, NeitherTabNorAClickFocusesIt) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  ASSERT_EQ(form.ActiveControl(), button);

  // The button is the only tab stop, so both directions wrap back to it; a panel that took part
  // would become the active control here.
  for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Backtab}) {
    QTest::keyClick(form.windowHandle(), key, key == Qt::Key_Backtab ? Qt::ShiftModifier : Qt::NoModifier);
    EXPECT_EQ(form.ActiveControl(), button);
  }
  QTest::mouseClick(panel, Qt::LeftButton, Qt::NoModifier, QPoint(50, 30));
  EXPECT_EQ(form.ActiveControl(), button);
}

TEST_F(PanelWindow, DrawsARaisedBevelOnePixelWide) {
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));
  const QImage image = form.grab(panel->geometry()).toImage();
  const QPalette& palette = panel->palette();

  // The grab covers just the panel, so its pixels run from (0, 0) to (99, 59). Finding the face
  // colour at (1, 1) and (98, 58) limits the bevel to one pixel.
  EXPECT_EQ(image.pixelColor(0, 0), palette.color(QPalette::Light));
  EXPECT_EQ(image.pixelColor(50, 0), palette.color(QPalette::Light));
  EXPECT_EQ(image.pixelColor(0, 30), palette.color(QPalette::Light));
  EXPECT_EQ(image.pixelColor(99, 30), palette.color(QPalette::Dark));
  EXPECT_EQ(image.pixelColor(50, 59), palette.color(QPalette::Dark));
  EXPECT_EQ(image.pixelColor(1, 1), palette.color(QPalette::Button));
  EXPECT_EQ(image.pixelColor(98, 58), palette.color(QPalette::Button));
}

TEST_F(PanelWindow, CutsOffAChildAtItsEdges) {
  auto* child = new QWidget(panel);
  QPalette red = child->palette();
  red.setColor(QPalette::Window, Qt::red);
  child->setPalette(red);
  child->setBackgroundRole(QPalette::Window);
  child->setAutoFillBackground(true);
  child->setGeometry(60, 30, 100, 100);  // runs past the right and bottom edges
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  const QImage image = form.grab().toImage();
  const QColor background = form.palette().color(QPalette::Button);
  EXPECT_EQ(image.pixelColor(20 + 70, 20 + 40), QColor(Qt::red));   // inside the panel
  EXPECT_EQ(image.pixelColor(20 + 110, 20 + 40), background);        // right of the panel
  EXPECT_EQ(image.pixelColor(20 + 70, 20 + 70), background);         // below the panel
  // In the child's own coordinates: 100 - 60 = 40 columns and 60 - 30 = 30 rows are left.
  EXPECT_EQ(child->visibleRegion().boundingRect(), QRect(0, 0, 40, 30));
}

}  // namespace
