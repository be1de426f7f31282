// The window as it stands at start-up: every control where the layout puts it.
#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QResource>
#include <QScreen>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/window/WindowFixture.h"
#include "toolkit/drawing/EmbeddedPicture.h"

namespace {

// name | kind | parent | left top width height | font px | checked | tab order | shown on the intro
// Texts are checked separately below.
constexpr const char* kExpectedControls = R"(
Image1 TImage - 152 0 321 193 - 0 - 1
Memo1 TMemo - 0 192 617 385 21 0 0 1
Memo2 TMemo - 0 194 625 384 21 0 1 0
Memo3 TMemo - 0 196 617 384 21 0 2 0
Memo4 TMemo - 0 193 617 387 21 0 3 0
Panel1 TPanel - 0 193 617 385 11 0 4 0
Label2 TLabel Panel1 135 32 338 25 21 0 - 0
Label3 TLabel Panel1 232 104 139 39 32 0 - 0
Label4 TLabel Panel1 152 263 309 25 21 0 - 0
Edit1 TEdit Panel1 192 192 217 27 16 0 0 0
Panel2 TPanel - 0 193 617 387 11 0 5 0
Label5 TLabel Panel2 215 63 183 25 21 0 - 0
Label6 TLabel Panel2 192 122 231 39 32 0 - 0
Label8 TLabel Panel2 164 264 309 25 21 0 - 0
Edit2 TEdit Panel2 232 200 166 27 16 0 0 0
Panel3 TPanel - 0 193 617 387 11 0 6 0
Label7 TLabel Panel3 120 40 373 25 21 0 - 0
Label9 TLabel Panel3 225 77 153 39 32 0 - 0
Label10 TLabel Panel3 152 264 309 25 21 0 - 0
Edit3 TEdit Panel3 240 144 121 27 16 0 0 0
Edit4 TEdit Panel3 240 200 121 27 16 0 1 0
Panel4 TPanel - 0 193 617 385 11 0 7 0
Label11 TLabel Panel4 56 56 358 25 21 0 - 0
RadioButton1 TRadioButton Panel4 176 120 113 25 21 0 0 0
RadioButton2 TRadioButton Panel4 176 161 113 25 21 0 1 0
Button1 TButton Panel4 176 264 97 25 16 0 2 0
RadioButton3 TRadioButton Panel4 176 200 113 25 21 0 3 0
Button2 TButton Panel4 376 264 75 25 16 0 4 0
Panel5 TPanel - 0 192 617 388 11 0 8 0
Label12 TLabel Panel5 40 32 381 25 21 0 - 0
Label13 TLabel Panel5 40 71 402 25 21 0 - 0
CheckBox1 TCheckBox Panel5 160 104 261 20 16 0 0 0
CheckBox2 TCheckBox Panel5 160 136 249 20 16 0 1 0
CheckBox3 TCheckBox Panel5 160 168 249 20 16 0 2 0
CheckBox4 TCheckBox Panel5 160 200 249 20 16 1 3 0
CheckBox5 TCheckBox Panel5 160 232 249 20 16 1 4 0
Button3 TButton Panel5 432 272 75 25 16 0 5 0
Panel6 TPanel - 0 193 617 387 11 0 9 0
Label14 TLabel Panel6 88 56 167 25 21 0 - 0
Label15 TLabel Panel6 88 107 275 25 21 0 - 0
Label16 TLabel Panel6 88 159 194 25 21 0 - 0
Label1 TLabel Panel6 398 107 11 25 21 0 - 0
Label17 TLabel Panel6 288 160 7 25 21 0 - 0
Button4 TButton Panel6 240 264 130 25 16 0 0 0
Panel7 TPanel - 0 193 617 387 11 0 10 0
Label18 TLabel Panel7 120 87 380 39 32 0 - 0
Label19 TLabel Panel7 168 256 283 25 21 0 - 0
Edit5 TEdit Panel7 210 190 206 27 16 0 0 0
Panel8 TPanel - 0 196 625 384 11 0 11 0
Label20 TLabel Panel8 32 30 5 19 16 0 - 0
Label21 TLabel Panel8 32 60 5 19 16 0 - 0
Label22 TLabel Panel8 32 90 5 19 16 0 - 0
Label23 TLabel Panel8 32 120 5 19 16 0 - 0
Label24 TLabel Panel8 32 150 5 19 16 0 - 0
Label25 TLabel Panel8 32 180 5 19 16 0 - 0
Label26 TLabel Panel8 32 210 5 19 16 0 - 0
Label27 TLabel Panel8 32 240 5 19 16 0 - 0
Label28 TLabel Panel8 32 270 5 19 16 0 - 0
Button5 TButton - 216 528 193 25 16 0 12 1
)";

// One row of the table above, in the order of its columns. The font and tabOrder columns are read
// as text because they may hold a dash where a control has no value; the columns read as int must
// hold a number in each row, or reading stops there.
struct ExpectedControl {
  std::string name, kind, parent;
  int left, top, width, height;
  std::string font;
  int checked;
  std::string tabOrder;
  int shown;
};

// Splits the table on whitespace, so the line break that opens the raw string is skipped. Each
// pass overwrites all eleven fields, which is why one row object can be reused. The loop ends at
// the first field that fails to read: a malformed row is dropped together with all rows after it,
// and the row count in the test below shows that.
std::vector<ExpectedControl> ExpectedControls() {
  std::vector<ExpectedControl> rows;
  std::istringstream in(kExpectedControls);
  ExpectedControl row;
  while (in >> row.name >> row.kind >> row.parent >> row.left >> row.top >> row.width >> row.height >>
         row.font >> row.checked >> row.tabOrder >> row.shown)
    rows.push_back(row);
  return rows;
}

// Every widget the program made itself, in creation order.
std::vector<QWidget*> ControlsInCreationOrder(QWidget& parent) {
  // Depth first: a control is followed by its own controls before its next sibling, so Panel1 is
  // followed by Label2, Label3, Label4 and Edit1, and then comes Panel2. The rows of the table
  // stand in the same order.
  std::vector<QWidget*> controls;
  for (QObject* child : parent.children()) {
    // Leaves out children that are not TControl, such as the helper widgets Qt puts inside its own
    // text areas. Their children are not visited either.
    if (!qobject_cast<TControl*>(child)) continue;
    auto* widget = qobject_cast<QWidget*>(child);
    controls.push_back(widget);
    for (QWidget* grandchild : ControlsInCreationOrder(*widget)) controls.push_back(grandchild);
  }
  return controls;
}

}  // namespace

// Pairs the table with the live controls by position, not by name: a control created in another
// place shifts the rows after it, and the name check is the first to tell.
TEST_F(WindowTest, EveryControlStandsWhereTheLayoutPutsIt) {
  const std::vector<ExpectedControl> expected = ExpectedControls();
  // Guards the parsing as well as the table: a mistyped row would otherwise shorten the list
  // unnoticed. Adding a control to the table means raising this number.
  ASSERT_EQ(expected.size(), 59u);
  const std::vector<QWidget*> actual = ControlsInCreationOrder(*form);
  // Fatal on purpose: the loop uses one index for both lists, so unequal lengths would read past
  // the end of the shorter one.
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const ExpectedControl& row = expected[i];
    QWidget* control = actual[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(control->objectName().toStdString(), row.name);
    EXPECT_EQ(control->metaObject()->className(), row.kind);
    // A dash in the parent column stands for the form itself; controls inside a panel are compared
    // by the panel's object name.
    EXPECT_EQ(control->parentWidget() == form.get() ? "-" : control->parentWidget()->objectName().toStdString(),
              row.parent);
    // Left, top and height must match the table for labels too; just the width may grow, never
    // shrink. A label designed 5 pixels wide with no text has an advance of 0 and so keeps max(5,
    // 0) = 5.
    QRect place(row.left, row.top, row.width, row.height);
    // A label this platform draws wider than designed grows to the right to its text.
    if (auto* label = qobject_cast<TLabel*>(control))
      place.setWidth(std::max(row.width, QFontMetrics(label->font()).horizontalAdvance(label->text())));
    EXPECT_EQ(control->geometry(), place);
    // Image1 has a dash here, on which std::stoi would throw. The family check below stands
    // outside this condition and so covers Image1 as well.
    if (row.font != "-") {
      EXPECT_EQ(control->font().pixelSize(), std::stoi(row.font));
    }
    EXPECT_EQ(control->font().family(), QApplication::font().family());
    // The checked column counts for check boxes alone; the 0 in other rows is not compared.
    // CheckBox4 and CheckBox5 start ticked, the other three do not.
    if (auto* box = qobject_cast<TCheckBox*>(control)) {
      EXPECT_EQ(box->Checked(), row.checked == 1);
    }
    // No radio button may start selected, whatever the checked column says: a preselected one
    // would answer the question for the participant.
    if (auto* radio = qobject_cast<TRadioButton*>(control)) {
      EXPECT_FALSE(radio->Checked());
    }
    // A negative TabOrder corresponds to the dash in the table, as for labels and the image. The
    // numbers start again at 0 within each parent: Memo1 has 0 in the window and Edit1 has 0 in
    // Panel1.
    const int tabOrder = qobject_cast<TControl*>(control)->TabOrder;
    EXPECT_EQ(tabOrder < 0 ? "-" : std::to_string(tabOrder), row.tabOrder);
    // isVisible is false for a control inside a hidden panel, even if the control itself was never
    // hidden. On the intro that leaves Image1, Memo1 and Button5.
    EXPECT_EQ(control->isVisible(), row.shown == 1);
  }
}

// findChild searches the whole tree below the form, so Label28 is found by its object name
// although its parent is Panel8.
TEST_F(WindowTest, ControlsAreReachableUnderTheirNames) {
  EXPECT_EQ(form->findChild<QWidget*>("Edit5"), form->Edit5);
  EXPECT_EQ(form->findChild<QWidget*>("Label28"), form->Label28);
  EXPECT_EQ(form->Label28->parentWidget(), form->Panel8);
  EXPECT_EQ(form->findChild<QWidget*>("Button5"), form->Button5);
}

TEST_F(WindowTest, TextsAreExact) {
  const std::vector<std::pair<QWidget*, std::string>> captions = {
      {form->Label2, "Typ in onderstaand vakje het woord"},
      {form->Label3, "Computer"},
      {form->Label4, "Als u klaar bent drukt u op Enter"},
      {form->Label5, "Typ nu de woorden"},
      {form->Label6, "Múlvik Târendo"},
      {form->Label8, "Als u klaar bent drukt u op Enter"},
      {form->Label7, "Typ nu in het bovenste vakje het woord"},
      {form->Label9, "VonkaDrel"},
      {form->Label10, "Als u klaar bent drukt u op Enter"},
      {form->Label11, "Maak de juiste keus: Een mus is een ?"},
      {form->RadioButton1, "Zoogdier"},
      {form->RadioButton2, "Vogel"},
      {form->Button1, "Annuleren"},
      {form->RadioButton3, "Reptiel"},
      {form->Button2, "Klaar"},
      {form->Label12, "Corrigeer de onderstaande keuzevakjes, "},
      {form->Label13, "door ze aan te vinken of juist uit te vinken."},
      {form->CheckBox1, "Dit vakje moet aangevinkt zijn"},
      {form->CheckBox2, "Dit vakje moet uitgevinkt zijn"},
      {form->CheckBox3, "Dit vakje moet uitgevinkt zijn"},
      {form->CheckBox4, "Dit vakje moet aangevinkt zijn"},
      {form->CheckBox5, "Dit vakje moet uitgevinkt zijn"},
      {form->Button3, "OK"},
      {form->Label14, "Het eindresultaat:"},
      {form->Label15, "Het aantal fouten bedraagt:  "},
      {form->Label16, "De test is gedaan in:"},
      // The count is told with its caption (a lone number is read without it).
      {form->Label1, "Het aantal fouten bedraagt: 0"},
      {form->Label17, ""},
      {form->Button4, "Bekijk de fouten"},
      {form->Label18, "Haal de fouten uit deze zin"},
      {form->Label19, "Druk op Enter als u klaar bent"},
      {form->Edit5, "Haal de vauten uit deze sin"},
      {form->Button5, "Klik hier om te starten"},
      {form->Edit1, ""}, {form->Edit2, ""}, {form->Edit3, ""}, {form->Edit4, ""},
      {form->Label20, ""}, {form->Label28, ""},
  };
  for (const auto& [control, text] : captions) {
    SCOPED_TRACE(control->objectName().toStdString());
    // What a screen reader (and the participant) gets: name or value.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    // Fatal because the interface is dereferenced two lines further on.
    ASSERT_NE(accessible, nullptr);
    // The text of an edit field is its content, which accessibility reports as the value; for
    // labels, buttons and boxes the text is the name.
    const bool field = qobject_cast<TEdit*>(control) != nullptr;
    EXPECT_EQ(accessible->text(field ? QAccessible::Value : QAccessible::Name).toStdString(), text);
  }
  // On the screen the label still shows the bare number; the sentence expected in the list above
  // exists for accessibility alone.
  EXPECT_EQ(form->Label1->Caption(), "0");
}

TEST_F(WindowTest, TextAreasHoldTheirLinesExactly) {
  // The instructions are indented with spaces inside the text itself, so their number is part of
  // what is compared; named strings keep the counts readable.
  const std::string spaces27(27, ' '), spaces23(23, ' '), spaces18(18, ' ');
  EXPECT_EQ(form->Memo1->Text(),
            "Beste cursist,\n"
            "U staat nu op het punt te beginnen aan een test om uw \n"
            "computervaardigheid te meten.\n"
            "Als u voldoende scoort, dan kunt u meteen naar de \n"
            "Basiscursus.\n"
            "Indien u onvoldoende scoort, dan raden wij u aan om eerst \n"
            "naar de Voorbereidingscursus te gaan.\n"
            "Deze cursus bestaat uit vier lessen van anderhalf uur.\n"
            "\n"
            "De test houdt uw fouten bij en hoe lang u er over doet.\n"
            "\n"
            "U kunt de test op elk moment afbreken door op het rode kruis \n"
            "rechtsboven te klikken.");
  // A text has one block more than it has line breaks: 12 breaks give 13 blocks here, and the 6
  // breaks of Memo4 give 7. Empty lines at the end count too, as in Memo2.
  EXPECT_EQ(form->Memo1->document()->blockCount(), 13);
  EXPECT_EQ(form->Memo2->Text(), "\n\n\n\n\n\n" + spaces27 + "Druk nu op de Entertoets\n\n\n\n\n\n");
  EXPECT_EQ(form->Memo2->document()->blockCount(), 13);
  EXPECT_EQ(form->Memo3->Text(), "\n\n\n\n\n" + spaces23 + "Druk op de spatiebalk.");
  EXPECT_EQ(form->Memo3->document()->blockCount(), 6);
  EXPECT_EQ(form->Memo4->Text(), "\n\n\n\n\n\n" + spaces18 + "Druk op de Backspacetoets.");
  EXPECT_EQ(form->Memo4->document()->blockCount(), 7);
}

TEST_F(WindowTest, StartsOnTheIntroWithTheStartButtonFocused) {
  EXPECT_EQ(form->windowTitle().toStdString(), "Vaardigheidstest");
  EXPECT_EQ(form->size(), QSize(620, 579));
  EXPECT_EQ(Screen(), "intro");
  EXPECT_TRUE(form->Button5->isVisible());
  EXPECT_TRUE(form->Image1->isVisible());
  EXPECT_EQ(Focused(), form->Button5);
  // The picture is not scaled to its box: it is 320 by 199 pixels, while the box is 321 by 193.
  EXPECT_EQ(form->Image1->Picture().size(), QSize(320, 199));
  // The sizes are compared in order, from small to large. The extra parentheses keep the macro
  // from taking the commas between the braces as separators of its own arguments.
  EXPECT_EQ(form->windowIcon().availableSizes(), (QList<QSize>{QSize(16, 16), QSize(32, 32), QSize(48, 48)}));
  for (const std::string& line : ::Run.ErrorLines) EXPECT_EQ(line, "");
}

// The logo travels as an uncompressed picture of its decoded pixels: they must
// be exactly what Qt's JPEG reader makes of the logo, and the box shows them
// from its top-left corner.
TEST_F(WindowTest, TheLogoShowsExactlyTheJpegsDecodedPixels) {
  const QImage jpeg(QStringLiteral(VAARDIGHEIDSTEST_LOGO_JPEG));
  // A file that cannot be read gives a null image of size 0 by 0, so this also stops the test when
  // the JPEG or its reader is missing.
  ASSERT_EQ(jpeg.size(), QSize(320, 199));
  EXPECT_TRUE(form->Image1->Picture() == jpeg)
      << "remake resources/logo.png and resources/logo.bmp from resources/logo.jpg (resources/README.md)";

  // Memo1, on top of it, covers the box's lowest row.
  const QImage shown = form->grab(form->Image1->geometry()).toImage().convertToFormat(QImage::Format_RGB32);
  // The box covers rows 0 to 192 and Memo1 starts at row 192, which leaves 192 rows to compare.
  // The box is also one column wider than the picture, so column 320 is left out. The grab was
  // converted to RGB32 because images of different formats do not compare equal.
  ASSERT_EQ(shown.size(), QSize(321, 193));
  EXPECT_TRUE(shown.copy(0, 0, 320, 192) == jpeg.copy(0, 0, 320, 192));
}

// Stored so that it is shown without an image reader or anything decoded: an
// uncompressed resource whose bytes are the picture as the window draws it.
TEST_F(WindowTest, TheLogoIsEmbeddedAsTheWindowDrawsIt) {
  const QResource logo(QStringLiteral(":/logo.bmp"));
  ASSERT_TRUE(logo.isValid());
  EXPECT_EQ(logo.compressionAlgorithm(), QResource::NoCompression);
  // Works on the resource's bytes directly, without QImage's readers. The check below treats a
  // null image as a file that has to be made again.
  const QImage asItLies = toolkit::UncompressedBmpPixels(logo.data(), logo.size());
  ASSERT_FALSE(asItLies.isNull()) << "remake resources/logo.bmp with resources/logo/make_logo_bmp.py";
  EXPECT_TRUE(form->Image1->Picture() == asItLies);
}

// The window's icon: the icon theme's pictures of its sizes, embedded the same
// way.
TEST_F(WindowTest, TheIconIsTheThemesPicturesEmbeddedAsTheWindowDrawsThem) {
  for (const int size : {16, 32, 48}) {
    SCOPED_TRACE(size);
    // Both placeholders take the same number, giving 16x16 for the first size. All three images in
    // this test are brought to one format, since QImage's comparison also looks at the format.
    const QImage theme = QImage(QStringLiteral(VAARDIGHEIDSTEST_ICON_THEME "/%1x%1/apps/vaardigheidstest.png").arg(size))
                             .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    ASSERT_EQ(theme.size(), QSize(size, size));
    const QResource embedded(QStringLiteral(":/icon-%1.bmp").arg(size));
    ASSERT_TRUE(embedded.isValid());
    EXPECT_EQ(embedded.compressionAlgorithm(), QResource::NoCompression);
    const QImage asItLies = toolkit::UncompressedBmpPixels(embedded.data(), embedded.size());
    ASSERT_FALSE(asItLies.isNull()) << "remake resources/icon/window with resources/icon/make_icons.sh";
    EXPECT_TRUE(asItLies.convertToFormat(QImage::Format_ARGB32_Premultiplied) == theme);
    // Checks the last step as well: the window's icon must hand out the embedded picture for this
    // size, not one scaled from another size.
    EXPECT_TRUE(form->windowIcon().pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied) == theme);
  }
}

// Return presses the focused start button and leads to check 1. The error line set next is a
// marker: preparing the intro again on reactivation would be noticed by the screen, the focus or
// the loss of that line.
TEST_F(WindowTest, ActivationPreparesTheIntroOnlyOnce) {
  Key(Qt::Key_Return);
  ASSERT_EQ(Screen(), "check 1");
  ::Run.ErrorLines[1] = "1: U drukte niet op Enter";
  // A fatal failure inside a helper ends just the helper; the macro makes it end this test too.
  ASSERT_NO_FATAL_FAILURE(SwitchAwayAndBack());
  EXPECT_EQ(Screen(), "check 1");
  EXPECT_EQ(Focused(), form->Memo2);
  EXPECT_EQ(::Run.ErrorLines[1], "1: U drukte niet op Enter");
}

// Tries a window smaller than the layout and one larger. At 300 by 200 the start button, at 216,
// 528, lies wholly outside the window and must still keep its place.
TEST_F(WindowTest, ResizingMovesNoControl) {
  const QRect before = form->Button5->geometry();
  form->resize(300, 200);
  // Lets pending events be handled first, so that a control moved in response to the resize would
  // already have moved when its geometry is read.
  QApplication::processEvents();
  EXPECT_EQ(form->Button5->geometry(), before);
  form->resize(900, 800);
  QApplication::processEvents();
  EXPECT_EQ(form->Button5->geometry(), before);
  // The same numbers as Memo1's row in the table: the text area neither moves nor stretches with
  // the window.
  EXPECT_EQ(form->Memo1->geometry(), QRect(0, 192, 617, 385));
}
