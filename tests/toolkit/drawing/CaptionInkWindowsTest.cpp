// Captions are drawn with the ink Windows itself draws: each letter of a
// caption, in the button's font at the sizes buttons use, has dark ink in
// exactly the columns and rows GDI's own text drawing gives it. (Tahoma at
// 16 px lost the first column of every letter: "Klik" came out as "<lik".)
// Larger sizes are left out: there the strokes' edges are grey, and which grey
// reads as dark depends on how each engine blends it, not on where it draws.
#include <windows.h>

#include <QImage>
#include <QPainter>
#include <QString>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TControl.h"
#include "toolkit/controls/TForm.h"

namespace {

constexpr int kSide = 80;
constexpr int kPenX = 20;
constexpr int kBaseline = 50;

// The columns, from the pen position, and the rows, from the baseline, that
// hold a pixel darker than mid grey.
struct Ink {
  std::vector<int> columns;
  std::vector<int> rows;
  bool operator==(const Ink&) const = default;
};

void PrintTo(const Ink& ink, std::ostream* out) {
  *out << "columns " << testing::PrintToString(ink.columns) << ", rows " << testing::PrintToString(ink.rows);
}

Ink DarkInk(const auto& grey) {
  Ink ink;
  for (int x = 0; x < kSide; ++x)
    for (int y = 0; y < kSide; ++y)
      if (grey(x, y) < 128) {
        ink.columns.push_back(x - kPenX);
        break;
      }
  for (int y = 0; y < kSide; ++y)
    for (int x = 0; x < kSide; ++x)
      if (grey(x, y) < 128) {
        ink.rows.push_back(y - kBaseline);
        break;
      }
  return ink;
}

// The letter as GDI draws it in Tahoma of that pixel size, with the system's
// own smoothing.
Ink InkGdiDraws(const QString& family, int pixels, wchar_t letter) {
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
  const Ink ink = DarkInk([&](int x, int y) { return qGray(pixelsOut[y * kSide + x]); });
  SelectObject(dc, oldFont);
  SelectObject(dc, oldBitmap);
  DeleteObject(font);
  DeleteObject(bitmap);
  DeleteDC(dc);
  ReleaseDC(nullptr, screen);
  return ink;
}

// The letter as Qt draws it in the control's font, as it paints a caption.
Ink InkQtDraws(const QFont& font, QChar letter) {
  QImage image(kSide, kSide, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    painter.setFont(font);
    painter.setPen(Qt::black);
    painter.drawText(QPoint(kPenX, kBaseline), QString(letter));
  }
  return DarkInk([&](int x, int y) { return qGray(image.pixel(x, y)); });
}

}  // namespace

TEST(CaptionInkWindows, EveryLetterHasTheInkWindowsItselfDrawsForIt) {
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
      EXPECT_EQ(InkQtDraws(font, letter), InkGdiDraws(font.family(), pixels, wchar_t(letter.unicode())));
    }
  }
}
