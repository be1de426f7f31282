/*
 * Builds the test's window from the layout table and leads the participant from screen to screen.
 * The constructor creates the controls and then binds their events to handlers. A handler that
 * ends a check hands the answer to the global Run, refreshes the error count, hides its own screen
 * and shows the next, so the visible screen is itself the record of how far the test has got. The
 * last text answer also stops the run and writes its duration; the result screen's button then
 * copies the error lines into their rows.
 */
#include "window/Unit1.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "toolkit/controls/Accessible.h"
#include "window/Layout.h"

using toolkit::FromUtf8;
using toolkit::PixelDensity;
using toolkit::SetAskingLabel;
using toolkit::SetDescribingLabels;
using unit1::AccessibleRow;
using unit1::AccessibleTexts;
using unit1::ControlRow;
using unit1::Layout;
using unit1::kClientHeight;
using unit1::kClientWidth;
using unit1::kWindowCaption;

TForm1* Form1 = nullptr;
TestRun Run;

namespace {

// Applies the parts of a row every kind shares: name, place, font, tab order.
void PlaceControl(TForm& form, QWidget& widget, TControl& control, const ControlRow& row) {
  widget.setObjectName(FromUtf8(row.Name));
  widget.setGeometry(form.Density().Rect(QRect(row.Left, row.Top, row.Width, row.Height)));
  if (row.FontPixels > 0) TControl::SetFontPixels(widget, form.Density().FontPixels(row.FontPixels));
  control.TabOrder = row.TabOrder;
}

std::string TextOf(const ControlRow& row) { return std::string(row.Text); }

// What is particular to each kind.
void Fill(TImage& image, const ControlRow& row) { image.SetPicture(FromUtf8(row.Text)); }
void Fill(TMemo& memo, const ControlRow& row) { memo.SetText(TextOf(row)); }
// A panel shows no text, but std::visit compiles the creating lambda for each kind in the variant,
// so this overload has to exist.
void Fill(TPanel&, const ControlRow&) {}
// The designed size stands for the start-up text where it fits; it changes with the text.
void Fill(TLabel& label, const ControlRow& row) { label.SetDesignedCaption(TextOf(row)); }
void Fill(TEdit& edit, const ControlRow& row) {
  edit.SetText(TextOf(row));
  // The width PlaceControl set is kept; the row's height gives way to the fitted one, so
  // PlaceControl has to run before Fill.
  edit.resize(edit.width(), edit.FittedHeight());
}
void Fill(TRadioButton& radio, const ControlRow& row) { radio.SetCaption(TextOf(row)); }
void Fill(TButton& button, const ControlRow& row) { button.SetCaption(TextOf(row)); }
void Fill(TCheckBox& box, const ControlRow& row) {
  box.SetCaption(TextOf(row));
  box.SetChecked(row.Checked);
}

// What the accessibility rows tell a screen reader of each control.
void DescribeForScreenReaders(const std::map<std::string_view, QWidget*>& byName) {
  // The controls named, a null for "*".
  const auto controls = [&byName](std::string_view names) {
    // Splits at spaces: "A * B" yields the widget A, a null and the widget B. Where find returns
    // npos, the minimum with the size ends the last name, and doubled spaces add nothing because
    // end equals start. An empty string yields an empty list.
    std::vector<QWidget*> found;
    for (std::size_t start = 0; start < names.size();) {
      const std::size_t end = std::min(names.find(' ', start), names.size());
      if (end > start) {
        const std::string_view name = names.substr(start, end - start);
        found.push_back(name == "*" ? nullptr : byName.at(name));
      }
      start = end + 1;
    }
    return found;
  };
  for (const AccessibleRow& row : AccessibleTexts()) {
    QWidget& control = *byName.at(row.Control);
    if (!row.Name.empty()) control.setAccessibleName(FromUtf8(row.Name));
    // LabelledBy has to name labels and never "*": the cast's result is dereferenced at once.
    for (QWidget* asking : controls(row.LabelledBy)) SetAskingLabel(control, *qobject_cast<QLabel*>(asking));
    if (!row.DescribedBy.empty()) SetDescribingLabels(control, controls(row.DescribedBy), FromUtf8(row.Spoken));
  }
}

}  // namespace

TForm1::TForm1(std::function<Timestamp()> clock) : Clock(std::move(clock)) {
  SetDesignFont(PixelDensity::kDesignFontPixels);
  SetCaption(std::string(kWindowCaption));
  SetIcon({QStringLiteral(":/icon-16.bmp"), QStringLiteral(":/icon-32.bmp"), QStringLiteral(":/icon-48.bmp")});
  const QSize client = Density().Size(QSize(kClientWidth, kClientHeight));
  SetClientSize(client.width(), client.height());
  // The controls must exist before BindEvents, which writes through member pointers that are null
  // until now.
  CreateControls();
  BindEvents();
}

template <class Control>
void TForm1::Bind(Control* control, KeyHandler handler) {
  // Key is passed on by reference, so what a handler writes into it reaches the control that
  // raised the event.
  control->OnKeyPress = [this, handler](std::uint8_t& Key) { (this->*handler)(Key); };
}

void TForm1::Bind(TButton* button, ClickHandler handler) {
  button->OnClick = [this, handler] { (this->*handler)(); };
}

void TForm1::BindEvents() {
  OnFirstActivation = [this] { OnActivate(); };
  Bind(Button5, &TForm1::Button5Click);
  Bind(Memo2, &TForm1::OnKeyPressM2);
  Bind(Memo3, &TForm1::OnKeyPressM3);
  Bind(Memo4, &TForm1::OnKeyPressM4);
  Bind(Edit1, &TForm1::OnKeyPressP1);
  Bind(Edit2, &TForm1::OnKeyPressP2);
  Bind(Edit3, &TForm1::OnKeyPressP3E3);
  Bind(Edit4, &TForm1::OnKeyPressP3E4);
  Bind(Button1, &TForm1::KlikMuis1);
  Bind(Button2, &TForm1::KlikMuis2);
  Bind(Button3, &TForm1::KlikMuis3);
  Bind(Edit5, &TForm1::Edit5KeyPress);
  Bind(Button4, &TForm1::Button4Click);
}

void TForm1::CreateControls() {
  std::map<std::string_view, QWidget*> byName;
  for (const ControlRow& row : Layout()) {
    // A parent's row must come before its children's, or at throws.
    QWidget* parent = row.Parent.empty() ? static_cast<QWidget*>(this) : byName.at(row.Parent);
    // The alternative a row holds picks the class: a TMemo* TForm1::* creates a TMemo. The Qt
    // parent owns the new control; the member merely points to it.
    std::visit(
        [&](auto field) {
          using Control = std::remove_pointer_t<std::remove_reference_t<decltype(this->*field)>>;
          auto* control = new Control(parent);
          this->*field = control;
          PlaceControl(*this, *control, *control, row);
          Fill(*control, row);
          byName[row.Name] = control;
        },
        row.Field);
  }
  // Runs after the loop, since a row may name a label created later than the control it describes.
  DescribeForScreenReaders(byName);
}

void TForm1::OnActivate() {
  for (QWidget* screen : std::initializer_list<QWidget*>{
           Memo2, Memo3, Memo4, Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8})
    screen->hide();
  Run.ResetLines();
  Button5->setFocus();
}

// Row 0 belongs to check 1, so the order here decides which label shows which check.
std::array<TLabel*, 9> TForm1::ErrorRows() const {
  return {Label20, Label21, Label22, Label23, Label24, Label25, Label26, Label27, Label28};
}

void TForm1::Count() { Label1->SetCaption(std::to_string(Run.ErrorCount)); }

namespace {
constexpr std::uint8_t kEnter = 13;
constexpr std::uint8_t kDiscarded = 0;
}  // namespace

void TForm1::Button5Click() {
  Run.StartRun(Clock());
  Count();
  Memo1->hide();
  Memo2->show();
  Memo2->setFocus();
  Button5->hide();
}

// The first key to arrive ends the check, right or wrong; no Enter is awaited.
void TForm1::OnKeyPressM2(std::uint8_t& Key) {
  Run.CheckKey(1, Key);
  Count();
  Memo2->hide();
  Memo3->show();
  Memo3->setFocus();
}

void TForm1::OnKeyPressM3(std::uint8_t& Key) {
  Run.CheckKey(2, Key);
  Count();
  Memo3->hide();
  Memo4->show();
  Memo4->setFocus();
}

void TForm1::OnKeyPressM4(std::uint8_t& Key) {
  Run.CheckKey(3, Key);
  Count();
  Memo4->hide();
  Panel1->show();
  Edit1->setFocus();
}

void TForm1::OnKeyPressP1(std::uint8_t& Key) {
  if (Key != kEnter) return;
  Key = kDiscarded;
  // The expected answer is read from the label on the screen, so changing that caption changes
  // what counts as right.
  Run.CheckTypedText(4, Edit1->Text(), Label3->Caption());
  Count();
  Panel1->hide();
  Panel2->show();
  Edit2->setFocus();
}

void TForm1::OnKeyPressP2(std::uint8_t& Key) {
  if (Key != kEnter) return;
  Key = kDiscarded;
  Run.CheckTypedText(5, Edit2->Text(), Label6->Caption());
  Count();
  Panel2->hide();
  Panel3->show();
  // The lower field gets the focus, so pressing Enter straight away goes to OnKeyPressP3E4.
  Edit4->setFocus();
}

void TForm1::OnKeyPressP3E3(std::uint8_t& Key) {
  if (Key != kEnter) return;
  Key = kDiscarded;
  Run.CheckTypedText(6, Edit3->Text(), Label9->Caption());
  Count();
  Panel3->hide();
  Panel4->show();
  Button2->setFocus();
}

// Enter in the lower field: judge the upper one.
void TForm1::OnKeyPressP3E4(std::uint8_t& Key) {
  if (Key != kEnter) return;
  Key = kDiscarded;
  Run.CheckUpperField(Edit3->Text(), Label9->Caption());
  Count();
  Panel3->hide();
  Panel4->show();
  Button2->setFocus();
}

// "Annuleren": no choice made; the screen and the focus stay.
void TForm1::KlikMuis1() {
  RadioButton1->SetChecked(false);
  RadioButton2->SetChecked(false);
  RadioButton3->SetChecked(false);
}

void TForm1::KlikMuis2() {
  Run.CheckRadioChoice(RadioButton2->Checked());
  Count();
  Panel4->hide();
  Panel5->show();
}

void TForm1::KlikMuis3() {
  Run.CheckBoxes(CheckBox1->Checked(), CheckBox2->Checked(), CheckBox3->Checked(),
                 CheckBox4->Checked(), CheckBox5->Checked());
  Count();
  Panel5->hide();
  Panel7->show();
}

void TForm1::Edit5KeyPress(std::uint8_t& Key) {
  if (Key != kEnter) return;
  Key = kDiscarded;
  Run.CheckTypedText(9, Edit5->Text(), Label18->Caption());
  Count();
  Run.FinishRun(Clock());
  // Uses the Elapsed of the finished run, and DurationText follows it: 12 minutes 34.5 seconds
  // reads "0 uur  12 min  34 sec".
  Run.DecodeElapsed(Run.Elapsed);
  Label17->SetCaption(Run.DurationText());
  Panel7->hide();
  Panel6->show();
}

void TForm1::Button4Click() {
  const std::array<TLabel*, 9> rows = ErrorRows();
  // ErrorLines is indexed by check number and rows from 0: ErrorLines[4] goes to rows[3], Label23.
  for (StepId step = 1; step <= 9; ++step) rows[step - 1]->SetCaption(Run.ErrorLines[static_cast<std::size_t>(step)]);
  Panel6->hide();
  Panel8->show();
}
