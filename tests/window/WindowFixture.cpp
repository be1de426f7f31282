#include "WindowFixture.h"

#include "WindowDriving.h"

#include <QWidget>

#include <utility>
#include <vector>

void WindowTest::SetUp() {
  ::Run = TestRun{};
  form = std::make_unique<TForm1>();
  Form1 = form.get();
  form->Clock = [this] { return now; };
  ASSERT_NO_FATAL_FAILURE(ShowAndActivate(*form));
}

void WindowTest::TearDown() {
  Form1 = nullptr;
  form.reset();
}

void WindowTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers) {
  QTest::keyClick(form->windowHandle(), key, modifiers);
}

void WindowTest::RepeatKey(Qt::Key key) {
  const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
  QTest::simulateEvent(form->windowHandle(), true, key, Qt::NoModifier, text, true);
}

void WindowTest::Type(const QString& text) { TypeText(form->windowHandle(), text); }

void WindowTest::Click(QWidget* control) { QTest::mouseClick(control, Qt::LeftButton); }

void WindowTest::SwitchAwayAndBack() {
  OtherWindow other;
  ASSERT_NO_FATAL_FAILURE(other.TakeActivation());
  ASSERT_NO_FATAL_FAILURE(Reactivate(*form));
}

std::string WindowTest::Screen() const {
  const std::vector<std::pair<std::string, QWidget*>> screens = {
      {"intro", form->Memo1},  {"check 1", form->Memo2}, {"check 2", form->Memo3},
      {"check 3", form->Memo4}, {"check 4", form->Panel1}, {"check 5", form->Panel2},
      {"check 6", form->Panel3}, {"check 7", form->Panel4}, {"check 8", form->Panel5},
      {"check 9", form->Panel7}, {"result", form->Panel6}, {"error list", form->Panel8}};
  std::string shown;
  for (const auto& [name, control] : screens) {
    if (!control->isVisible()) continue;
    if (!shown.empty()) return "several";
    shown = name;
  }
  return shown;
}

void WindowTest::AnswerRightUpTo(const std::string& screen) {
  const std::vector<std::pair<std::string, std::function<void()>>> steps = {
      {"intro", [this] { Key(Qt::Key_Return); }},
      {"check 1", [this] { Key(Qt::Key_Return); }},
      {"check 2", [this] { Key(Qt::Key_Space); }},
      {"check 3", [this] { Key(Qt::Key_Backspace); }},
      {"check 4", [this] { Type("Computer"); Key(Qt::Key_Return); }},
      {"check 5", [this] { Type(QString::fromUtf8("Múlvik Târendo")); Key(Qt::Key_Return); }},
      {"check 6", [this] { Click(form->Edit3); Type("VonkaDrel"); Key(Qt::Key_Return); }},
      {"check 7", [this] { Click(form->RadioButton2); Click(form->Button2); }},
      {"check 8", [this] { Click(form->CheckBox1); Click(form->CheckBox5); Click(form->Button3); }},
      {"check 9", [this] { Key(Qt::Key_Tab); Type("Haal de fouten uit deze zin"); Key(Qt::Key_Return); }},
      {"result", [this] { Click(form->Button4); }},
  };
  for (const auto& [name, answer] : steps) {
    ASSERT_EQ(Screen(), name);
    if (name == screen) return;
    answer();
  }
  ASSERT_EQ(Screen(), screen);
}
