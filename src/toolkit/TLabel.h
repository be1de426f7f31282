#pragma once

#include <QLabel>

#include <string>

#include "TControl.h"

// A line of text that sizes itself to its text whenever the text changes,
// keeping its left edge; an empty label is as wide as one space.
class TLabel : public QLabel, public TControl {
  Q_OBJECT
  Q_INTERFACES(TControl)

 public:
  // More than any screen shows on one line, even of the narrowest characters.
  // A longer caption (an answer of a million characters, say) is measured and
  // drawn only this far: the rest lies beyond the window's edge anyway.
  static constexpr qsizetype kMostCharactersShown = 8192;

  explicit TLabel(QWidget* parent);

  std::string Caption() const;
  void SetCaption(const std::string& caption);

  bool IsTabStop() const override { return false; }

  // The size the label takes for its current text and font.
  QSize FittedSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString ShownText() const;
};
