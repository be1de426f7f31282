// Hostile pastes: ten million characters into a text field cost memory in
// proportion to the text and are one step to undo; a word of a million
// characters pasted into a text area leaves the window answering.
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>

#include <cstdio>
#include <optional>

#include "tests/support/RepeatedText.h"
#include "tests/window/WindowFixture.h"

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer's own (sanitizer/allocator_interface.h, not always installed).
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

// Linux tells a process's resident memory in /proc/self/status, and forgets
// its peak when told to in /proc/self/clear_refs.
class PeakMemory {
 public:
  // Starts a measurement; false where the system keeps no such figures.
  bool Start() {
#if defined(__SANITIZE_ADDRESS__)
    // AddressSanitizer keeps freed memory aside for a while; what an earlier
    // step freed would count for this one as it gives it back.
    __sanitizer_purge_allocator();
#endif
    QFile reset(QStringLiteral("/proc/self/clear_refs"));
    if (!reset.open(QIODevice::WriteOnly) || reset.write("5") != 1) return false;
    reset.close();
    const std::optional<qint64> resident = Kilobytes("VmRSS:");
    start_ = resident.value_or(0);
    return resident.has_value();
  }

  // How far the resident memory rose above the start, at its peak.
  qint64 GrowthInBytes() const { return (Kilobytes("VmHWM:").value_or(0) - start_) * 1024; }

 private:
  static std::optional<qint64> Kilobytes(const char* field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return std::nullopt;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
      if (line.startsWith(field)) return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    return std::nullopt;
  }

  qint64 start_ = 0;
};

constexpr qsizetype kFieldPasteLength = 10'000'000;
constexpr qsizetype kUnbrokenLength = 1'000'000;
// What a field and a text area take from pastes, in all.
constexpr int kFieldLimit = 10'000;
constexpr qsizetype kTextAreaPasteLimit = 10'000;

}  // namespace

class HugePasteTest : public WindowTest {
 protected:
  void Paste(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    Key(Qt::Key_V, Qt::ControlModifier);
  }
};

// Ten million characters pasted into a field fill it up to its limit, at a
// cost of a small multiple of the text itself, and are one step to undo.
TEST_F(HugePasteTest, TenMillionCharactersPastedIntoAFieldCostMemoryInProportionAndAreOneStepToUndo) {
  ASSERT_NO_FATAL_FAILURE(AnswerRightUpTo("check 4"));
  TEdit* field = form->Edit1;
  const QString text =
      RepeatedText(QString::fromUtf8("Computer Múlvik Târendo \"VonkaDrel\" € "), kFieldPasteLength);
  const qint64 textBytes = text.size() * static_cast<qint64>(sizeof(QChar));
  Click(field);
  ASSERT_EQ(Focused(), field);
  Type(QStringLiteral("Comp"));

  PeakMemory peak;
  if (!peak.Start()) GTEST_SKIP() << "this system tells no process its peak resident memory";
  Paste(text);
  field->repaint();
  const qint64 pasted = peak.GrowthInBytes();
  std::printf("%lld characters: the paste took %lld MB at its peak\n", static_cast<long long>(text.size()),
              static_cast<long long>(pasted >> 20));
  EXPECT_TRUE(field->QLineEdit::text() == QStringLiteral("Comp") + text.left(kFieldLimit - 4));
  EXPECT_EQ(field->cursorPosition(), kFieldLimit);
  EXPECT_LE(pasted, 3 * textBytes) << "the paste took " << (pasted >> 20) << " MB";

  Key(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(field->QLineEdit::text(), QStringLiteral("Comp"));
  EXPECT_EQ(field->cursorPosition(), 4);
}

// The intro text area takes the word up to its limit, at once; the window
// then answers the next key.
TEST_F(HugePasteTest, AMillionCharacterWordPastedIntoTheIntroLeavesTheWindowAnswering) {
  TMemo* intro = form->Memo1;
  Click(intro);
  ASSERT_EQ(Focused(), intro);
  Key(Qt::Key_End, Qt::ControlModifier);
  const QString before = intro->toPlainText();
  ASSERT_LT(before.size(), kTextAreaPasteLimit);

  Paste(QString(kUnbrokenLength, QLatin1Char('x')));

  const QString text = intro->toPlainText();
  EXPECT_EQ(text.size(), kTextAreaPasteLimit);
  EXPECT_TRUE(text == before + QString(kTextAreaPasteLimit - before.size(), QLatin1Char('x')));
  Key(Qt::Key_Tab);
  EXPECT_EQ(Focused(), form->Button5);
  Key(Qt::Key_Return);
  EXPECT_EQ(Screen(), "check 1");
}
