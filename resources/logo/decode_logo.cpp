// Writes the logo's pixels as Qt's own JPEG reader decodes them, for the
// program to show without an image decoder:
//   decode_logo resources/logo.jpg resources/logo.rgb32
#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include <cstdio>

#include "RawPicture.h"

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);
  if (argc != 3) {
    std::fprintf(stderr, "usage: decode_logo LOGO.jpg OUT.rgb32\n");
    return 2;
  }
  const QImage logo(QString::fromLocal8Bit(argv[1]));
  if (logo.isNull() || logo.format() != QImage::Format_RGB32) {
    std::fprintf(stderr, "decode_logo: %s does not decode to RGB32 pixels\n", argv[1]);
    return 1;
  }
  QFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly) || out.write(EncodeRawPicture(logo)) < 0 || !out.flush()) {
    std::fprintf(stderr, "decode_logo: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
