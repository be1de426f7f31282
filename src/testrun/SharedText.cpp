/*
 * Represents empty text as a null pointer, so that no string is allocated for it.
 */
#include "SharedText.h"

#include <ostream>
#include <utility>

SharedText::SharedText(std::string text) {
  if (!text.empty()) shared_ = std::make_shared<const std::string>(std::move(text));
}

const std::string& SharedText::Text() const {
  // Static, so the reference returned for empty text stays valid after the call.
  static const std::string kEmpty;
  return shared_ ? *shared_ : kEmpty;
}

std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.Text(); }
