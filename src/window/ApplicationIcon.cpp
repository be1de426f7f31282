#include "ApplicationIcon.h"

#include <QIconEngine>
#include <QString>

#include <memory>

namespace {

// Qt decodes an icon's files as they are added; this one decodes them the
// first time the icon is drawn or its pictures are asked for, which the window
// does only after its first frame is on the screen.
class DecodedWhenUsed : public QIconEngine {
 public:
  DecodedWhenUsed() = default;
  DecodedWhenUsed(const DecodedWhenUsed& other) : QIconEngine(other), icon_(other.icon_) {}

  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
  }
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().pixmap(size, mode, state);
  }
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Icon().actualSize(size, mode, state);
  }
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Icon().availableSizes(mode, state);
  }
  QIconEngine* clone() const override { return new DecodedWhenUsed(*this); }
  QString key() const override { return QStringLiteral("DecodedWhenUsed"); }

 private:
  const QIcon& Icon() {
    if (!icon_) {
      icon_ = std::make_shared<QIcon>();
      for (const char* size : {"16", "32", "48"})
        icon_->addFile(QStringLiteral(":/icon-%1.png").arg(QLatin1String(size)));
    }
    return *icon_;
  }

  std::shared_ptr<QIcon> icon_;
};

}  // namespace

QIcon ApplicationIcon() { return QIcon(new DecodedWhenUsed); }
