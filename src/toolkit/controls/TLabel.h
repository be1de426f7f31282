#pragma once

#include <QLabel>
#include <QTextLayout>

#include <string>

#include "toolkit/controls/TControl.h"

// A line of text that sizes itself to its text whenever the text changes,
// keeping its left edge; an empty label is as wide as one space. It is never
// narrower than its text, and as tall as its font's classic text height,
// taller only where a character drawn in another font reaches past that.
class TLabel : public QLabel, public TControl {
  Q_OBJECT
  Q_INTERFACES(TControl)

 public:
  explicit TLabel(QWidget* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);
  // The caption a label starts with, in the size it was designed for: that
  // size stands where the text fits in it; where the platform draws the text
  // wider or taller, the label grows to the right and down to fit it.
  void SetDesignedCaption(const std::string& caption);

  bool IsTabStop() const override { return false; }

  // A longer caption (an answer of a million characters, say) is measured and
  // drawn only this far: the rest lies beyond the window's edge anyway. The
  // 620-pixel window shows at most 310 characters on a line, of the
  // narrowest (the apostrophe, 2 pixels at the 11-pixel window font); the
  // program's labels use 16 pixels and more.
  static constexpr qsizetype kMostCharactersShown = 512;

  // The size the label takes for its current text and font.
  QSize FittedSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString ShownText() const;
  // The shown text laid out once for the current text and font: measuring
  // and painting it use the same shaped line.
  const QTextLine& ShownLine() const;
  // The shown text as a single line draws it (line breaks and tabs as spaces).
  static QString SingleLine(QString text);
  // Where the shown line's baseline stands below the label's top, and how
  // tall the label is for it.
  struct LineBox {
    qreal baseline = 0;
    int height = 0;
  };
  LineBox BoxOf(const QTextLine& line) const;

  // A caption longer than a label shows, whole, and the text shown for it.
  std::string cutCaption_;
  QString cutText_;

  mutable QTextLayout shownLayout_;
  mutable QTextLine shownLine_;
  mutable LineBox shownBox_;
  mutable QString shownFor_;
  mutable QFont shownFont_;
};
