#include "Unit1.h"

#include <map>
#include <string>

#include "Layout.h"

TForm1* Form1 = nullptr;
TestRun Run;

namespace {

// Applies the parts of a row every kind shares: name, place, font, tab order.
void PlaceControl(TForm& form, QWidget& widget, TControl& control, const ControlRow& row) {
  widget.setObjectName(QString::fromUtf8(row.Name.data(), static_cast<int>(row.Name.size())));
  widget.setGeometry(form.Density().Rect(QRect(row.Left, row.Top, row.Width, row.Height)));
  if (row.FontPixels > 0) TControl::SetFontPixels(widget, form.Density().FontPixels(row.FontPixels));
  control.TabOrder = row.TabOrder;
}

std::string TextOf(const ControlRow& row) { return std::string(row.Text); }

// What is particular to each kind.
void Fill(TImage& image, const ControlRow& row) { image.SetPicture(QString::fromStdString(TextOf(row))); }
void Fill(TMemo& memo, const ControlRow& row) { memo.SetText(TextOf(row)); }
void Fill(TPanel&, const ControlRow&) {}
void Fill(TLabel& label, const ControlRow& row) {
  const QPoint place = label.pos();
  const QSize designed = label.size();
  label.SetCaption(TextOf(row));
  // The designed size stands for the start-up text; it changes with the text.
  label.setGeometry(QRect(place, designed));
}
void Fill(TEdit& edit, const ControlRow& row) {
  edit.SetText(TextOf(row));
  edit.resize(edit.width(), edit.FittedHeight());
}
void Fill(TRadioButton& radio, const ControlRow& row) { radio.SetCaption(TextOf(row)); }
void Fill(TButton& button, const ControlRow& row) { button.SetCaption(TextOf(row)); }
void Fill(TCheckBox& box, const ControlRow& row) {
  box.SetCaption(TextOf(row));
  box.SetChecked(row.Checked);
}

}  // namespace

TForm1::TForm1() {
  SetDesignFont(kWindowFontPixels);
  SetCaption(std::string(kWindowCaption));
  const QSize client = Density().Size(QSize(kClientWidth, kClientHeight));
  SetClientSize(client.width(), client.height());
  CreateControls();
  OnFirstActivation = [this] { OnActivate(); };
}

void TForm1::CreateControls() {
  std::map<std::string_view, QWidget*> byName;
  for (const ControlRow& row : Layout()) {
    QWidget* parent = row.Parent.empty() ? static_cast<QWidget*>(this) : byName.at(row.Parent);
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
}

void TForm1::OnActivate() {
  for (QWidget* screen : std::initializer_list<QWidget*>{
           Memo2, Memo3, Memo4, Panel1, Panel2, Panel3, Panel4, Panel5, Panel6, Panel7, Panel8})
    screen->hide();
  Run.ResetLines();
  Button5->setFocus();
}
