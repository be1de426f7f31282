#pragma once

#include <QString>

// The pattern over and over, cut to exactly `length` UTF-16 units: with a
// pattern inside the Basic Multilingual Plane, `length` characters.
inline QString RepeatedText(const QString& pattern, qsizetype length) {
  QString text;
  text.reserve(length);
  while (text.size() < length) text += pattern;
  text.truncate(length);
  return text;
}
