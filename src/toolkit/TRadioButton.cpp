#include "TRadioButton.h"

TRadioButton::TRadioButton(QWidget* parent) : QRadioButton(parent) {
  setAutoExclusive(true);
  setFocusPolicy(Qt::StrongFocus);
}

std::string TRadioButton::Caption() const { return ToUtf8(text()); }

void TRadioButton::SetCaption(const std::string& caption) { setText(FromUtf8(caption)); }

void TRadioButton::SetChecked(bool checked) {
  // Only unchoosing the chosen button needs the detour below; the other cases go straight to Qt.
  if (checked || !isChecked()) return setChecked(checked);
  // An exclusive group refuses to lose its chosen button; step out of it for a moment.
  setAutoExclusive(false);
  setChecked(false);
  // Back in the group, so that choosing a sibling unchooses this one again.
  setAutoExclusive(true);
}

bool TRadioButton::hitButton(const QPoint& pos) const { return rect().contains(pos); }
