// Captions are drawn with the columns Windows itself draws: each letter of a
// caption, in the button's font at the sizes the window uses, has dark ink in
// exactly the columns GDI's own text drawing gives it. (Tahoma at 16 px lost
// the first column of every letter: "Klik" came out as "<lik".)
#include <windows.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

#include "TButton.h"
#include "TControl.h"
#include "TForm.h"

namespace {

constexpr int kSide = 80;
constexpr int kPenX = 20;
constexpr int kBaseline = 50;

// The columns, from the pen position, with a pixel darker than mid grey.
std::vector<int> DarkColumns(int width, int height, const auto& grey) {
  std::vector<int> columns;
  for (int x = 0; x < width; ++x) {
    for (int y = 0; y < height; ++y) {
      if (grey(x, y) < 128) {
        columns.push_back(x - kPenX);
        break;
      }
    }
  }
  return columns;
}

// The letter as GDI draws it in Tahoma of that pixel size, with the system's
// own smoothing.
std::vector<int> ColumnsGdiDraws(const QString& family, int pixels, wchar_t letter) {
  HDC screen = GetDC(nullptr);
  HDC dc = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = kSide;
  info.bmiHeader.biHeight = -kSide;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
  LOGFONTW logFont{};
  logFont.lfHeight = -pixels;
  logFont.lfQuality = DEFAULT_QUALITY;
  family.left(LF_FACESIZE - 1).toWCharArray(logFont.lfFaceName);
  HFONT font = CreateFontIndirectW(&logFont);
  HGDIOBJ oldFont = SelectObject(dc, font);
  auto* pixelsOut = static_cast<quint32*>(bits);
  std::fill(pixelsOut, pixelsOut + kSide * kSide, 0xffffffffu);
  SetTextAlign(dc, TA_BASELINE);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, RGB(0, 0, 0));
  ExtTextOutW(dc, kPenX, kBaseline, 0, nullptr, &letter, 1, nullptr);
  GdiFlush();
  const auto columns = DarkColumns(kSide, kSide, [&](int x, int y) { return qGray(pixelsOut[y * kSide + x]); });
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(font);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return columns;
}

// The letter as Qt draws it in the control's font, as it paints a caption.
std::vector<int> ColumnsQtDraws(const QFont& font, QChar letter) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(kPenX, kBaseline), QString(letter));
  }
  return DarkColumns(kSide, kSide, [&](int x, int y) { return qGray(image.pixel(x, y)); });
}

}  // namespace

TEST(CaptionInkWindows, EveryLetterHasTheColumnsWindowsItselfDrawsForIt) {
  TForm form;
  TButton button(&form);
  const QString letters = QStringLiteral("Klik hier om te starten OK Annuleren Bekijk de fouten abcdfgjpqsuvwxyz");
  // The application's 11 px, and the 16 px of the window's buttons and boxes.
  for (const int pixels : {button.font().pixelSize(), 16}) {
    TControl::SetFontPixels(button, pixels);
    const QFont font = button.font();
    for (const QChar letter : letters) {
      if (letter.isSpace()) continue;
      SCOPED_TRACE(testing::Message() << pixels << " px '" << char(letter.unicode()) << "'");
      EXPECT_EQ(ColumnsQtDraws(font, letter), ColumnsGdiDraws(font.family(), pixels, wchar_t(letter.unicode())));
    }
  }
}
