// The image box draws its picture at natural size from the top-left corner:
// never stretched or centred, cut off where the box is smaller, background
// where it is larger.
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "tests/support/WindowDriving.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TImage.h"

namespace {

// Every pixel of the picture its own colour, so any shift or scaling shows.
QImage Picture(int width, int height) {
  QImage picture(width, height, QImage::Format_RGB32);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) picture.setPixelColor(x, y, QColor(20 + 25 * x, 30 + 35 * y, 200));
  return picture;
}

// Like the logo: the box one column wider and some rows lower than the picture.
TEST(Image, DrawsThePictureAtNaturalSizeFromTheTopLeftCorner) {
  const QImage picture = Picture(8, 6);
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  const QString path = dir.filePath(QStringLiteral("beeld.png"));
  ASSERT_TRUE(picture.save(path));

  TForm form;
  form.SetClientSize(100, 100);
  auto* image = new TImage(&form);
  image->setGeometry(30, 20, 9, 4);
  image->SetPicture(path);
  ASSERT_EQ(image->Picture().size(), QSize(8, 6));
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  const QImage drawn = form.grab(image->geometry().adjusted(0, 0, 0, 1)).toImage();
  const QColor background = form.palette().color(form.backgroundRole());
  ASSERT_EQ(drawn.size(), QSize(9, 5));
  EXPECT_EQ(drawn.pixelColor(0, 0), picture.pixelColor(0, 0));
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 8; ++x) {
      SCOPED_TRACE(testing::Message() << x << ", " << y);
      EXPECT_EQ(drawn.pixelColor(x, y), picture.pixelColor(x, y));
    }
    EXPECT_EQ(drawn.pixelColor(8, y), background);  // the column the picture does not reach
  }
  // The picture's lower rows do not spill out of the box.
  for (int x = 0; x < 9; ++x) EXPECT_EQ(drawn.pixelColor(x, 4), background);
}

TEST(Image, BoxWithoutPictureShowsTheBackground) {
  TForm form;
  form.SetClientSize(100, 100);
  auto* image = new TImage(&form);
  image->setGeometry(30, 20, 9, 4);
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(form));

  const QImage drawn = form.grab(image->geometry()).toImage();
  EXPECT_EQ(drawn.pixelColor(4, 2), form.palette().color(form.backgroundRole()));
}

}  // namespace
