#pragma once

#include <iosfwd>
#include <memory>
#include <string>

// A UTF-8 text whose copies share one set of characters: copying it copies a
// pointer, however long the text is (an error line quoting a pasted answer of
// a million characters, say), so whoever shows it can keep it as it is. It is
// never changed in place; assigning a new text replaces the shared one.
class SharedText {
 public:
  SharedText() = default;
  SharedText(std::string text);
  SharedText(const char* text) : SharedText(std::string(text)) {}

  const std::string& Text() const;
  operator const std::string&() const { return Text(); }
  bool empty() const { return Text().empty(); }
  void clear() { shared_.reset(); }

  // The characters themselves, for a reader that keeps them; null when empty.
  std::shared_ptr<const std::string> Shared() const { return shared_; }

  friend bool operator==(const SharedText& a, const SharedText& b) { return a.Text() == b.Text(); }
  friend bool operator==(const SharedText& a, const std::string& b) { return a.Text() == b; }
  friend bool operator==(const SharedText& a, const char* b) { return a.Text() == b; }
  friend std::ostream& operator<<(std::ostream& out, const SharedText& text);

 private:
  std::shared_ptr<const std::string> shared_;
};
