/*
 * Holds the window's contents as two constant tables: one gives each control's member, parent,
 * place, size, font height, starting text and tab position, the other the texts a listener gets
 * for some of those controls. The long texts are built first, because the layout table takes them
 * in as it is built. Both tables tie controls together by name: the parent column and the label
 * lists of the second table are plain strings that have to match member names in the first. Two
 * functions hand the tables out read-only, and nothing here creates a control.
 */
#include "window/Layout.h"

#include <iterator>
#include <string>

namespace unit1 {

namespace {

// Zero gives an empty string, but the count must not be negative: the cast would turn -1 into the
// largest size_t and the string constructor would throw. The callers are initialisers of
// namespace-scope constants, where no handler can catch that, so the program would end while
// starting up. The round brackets matter too: braces would select the constructor that takes a
// list of characters.
std::string Spaces(int count) { return std::string(static_cast<std::size_t>(count), ' '); }
// Breaks before a sentence decide its line: n of them put it on line n + 1, so the first
// Newlines(6) in kEnterText leaves six empty lines and the sentence stands on the seventh. Breaks
// after a sentence, as at the end of kEnterText, only lengthen the text below it. The count has
// the same lower bound as in Spaces.
std::string Newlines(int count) { return std::string(static_cast<std::size_t>(count), '\n'); }

// The thirteen literals have no commas between them, so they join into one string with twelve line
// breaks, and a literal holding only a break makes an empty line. This text and the three after it
// must stay above kLayout: constants at namespace scope are built in the order they are defined,
// and the table reads these while it is being built. For the same reason Layout() must not be
// called from the initialiser of a global in another source file, which may run before the strings
// and the table exist.
const std::string kIntroText =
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
    "rechtsboven te klikken.";

// One line of instruction each, pushed right by spaces and down by empty lines.
const std::string kEnterText = Newlines(6) + Spaces(27) + "Druk nu op de Entertoets" + Newlines(6);
// Five breaks and 23 blanks put the sentence on the sixth line, starting at the 24th character.
// The shift is counted in characters, not pixels, so where it lands in Memo3 depends on the font.
// The first operand has to be a std::string, as it is here, since two bare literals cannot be
// added with +.
const std::string kSpaceText = Newlines(5) + Spaces(23) + "Druk op de spatiebalk.";
// The sentence stands on the seventh line after 18 blanks. It is written a second time, without
// the padding, as the name of Memo4 in kAccessibleTexts, and the same goes for kSpaceText and
// Memo3. Nothing links the two copies, so a change of wording has to be made in both places or a
// listener gets a different instruction from the one on the screen.
const std::string kBackspaceText = Newlines(6) + Spaces(18) + "Druk op de Backspacetoets.";

// Makes the first two initialisers of a row from one word: FIELD(Edit1) becomes &TForm1::Edit1,
// "Edit1". The pointer and the name therefore cannot drift apart, and a misspelt member does not
// compile. The parent column has no such check: after renaming Panel1, the "Panel1" strings in its
// children's rows must be changed by hand. A child's left and top count from its parent: Label2 at
// top 32 in Panel1, itself at 193, lies 225 down the window.
#define FIELD(name) &TForm1::name, #name

// clang-format off
const ControlRow kLayout[] = {
  // field              parent     left  top  width height font text                                                 checked tab
  {FIELD(Image1),       "",        152,    0, 321, 193,  0, ":/logo.bmp",                                           false, -1},
  {FIELD(Memo1),        "",          0,  192, 617, 385, 21, kIntroText,                                             false,  0},
  {FIELD(Memo2),        "",          0,  194, 625, 384, 21, kEnterText,                                             false,  1},
  {FIELD(Memo3),        "",          0,  196, 617, 384, 21, kSpaceText,                                             false,  2},
  {FIELD(Memo4),        "",          0,  193, 617, 387, 21, kBackspaceText,                                         false,  3},
  {FIELD(Panel1),       "",          0,  193, 617, 385,  0, "",                                                     false,  4},
  {FIELD(Label2),       "Panel1",  135,   32, 338,  25, 21, "Typ in onderstaand vakje het woord",                   false, -1},
  {FIELD(Label3),       "Panel1",  232,  104, 139,  39, 32, "Computer",                                             false, -1},
  {FIELD(Label4),       "Panel1",  152,  263, 309,  25, 21, "Als u klaar bent drukt u op Enter",                    false, -1},
  {FIELD(Edit1),        "Panel1",  192,  192, 217,  27, 16, "",                                                     false,  0},
  {FIELD(Panel2),       "",          0,  193, 617, 387,  0, "",                                                     false,  5},
  {FIELD(Label5),       "Panel2",  215,   63, 183,  25, 21, "Typ nu de woorden",                                    false, -1},
  {FIELD(Label6),       "Panel2",  192,  122, 231,  39, 32, "Múlvik Târendo",                                       false, -1},
  {FIELD(Label8),       "Panel2",  164,  264, 309,  25, 21, "Als u klaar bent drukt u op Enter",                    false, -1},
  {FIELD(Edit2),        "Panel2",  232,  200, 166,  27, 16, "",                                                     false,  0},
  {FIELD(Panel3),       "",          0,  193, 617, 387,  0, "",                                                     false,  6},
  {FIELD(Label7),       "Panel3",  120,   40, 373,  25, 21, "Typ nu in het bovenste vakje het woord",               false, -1},
  {FIELD(Label9),       "Panel3",  225,   77, 153,  39, 32, "VonkaDrel",                                            false, -1},
  {FIELD(Label10),      "Panel3",  152,  264, 309,  25, 21, "Als u klaar bent drukt u op Enter",                    false, -1},
  {FIELD(Edit3),        "Panel3",  240,  144, 121,  27, 16, "",                                                     false,  0},
  {FIELD(Edit4),        "Panel3",  240,  200, 121,  27, 16, "",                                                     false,  1},
  {FIELD(Panel4),       "",          0,  193, 617, 385,  0, "",                                                     false,  7},
  {FIELD(Label11),      "Panel4",   56,   56, 358,  25, 21, "Maak de juiste keus: Een mus is een ?",                false, -1},
  {FIELD(RadioButton1), "Panel4",  176,  120, 113,  25, 21, "Zoogdier",                                             false,  0},
  {FIELD(RadioButton2), "Panel4",  176,  161, 113,  25, 21, "Vogel",                                                false,  1},
  {FIELD(Button1),      "Panel4",  176,  264,  97,  25, 16, "Annuleren",                                            false,  2},
  {FIELD(RadioButton3), "Panel4",  176,  200, 113,  25, 21, "Reptiel",                                              false,  3},
  {FIELD(Button2),      "Panel4",  376,  264,  75,  25, 16, "Klaar",                                                false,  4},
  {FIELD(Panel5),       "",          0,  192, 617, 388,  0, "",                                                     false,  8},
  {FIELD(Label12),      "Panel5",   40,   32, 381,  25, 21, "Corrigeer de onderstaande keuzevakjes, ",              false, -1},
  {FIELD(Label13),      "Panel5",   40,   71, 402,  25, 21, "door ze aan te vinken of juist uit te vinken.",        false, -1},
  {FIELD(CheckBox1),    "Panel5",  160,  104, 261,  20, 16, "Dit vakje moet aangevinkt zijn",                       false,  0},
  {FIELD(CheckBox2),    "Panel5",  160,  136, 249,  20, 16, "Dit vakje moet uitgevinkt zijn",                       false,  1},
  {FIELD(CheckBox3),    "Panel5",  160,  168, 249,  20, 16, "Dit vakje moet uitgevinkt zijn",                       false,  2},
  {FIELD(CheckBox4),    "Panel5",  160,  200, 249,  20, 16, "Dit vakje moet aangevinkt zijn",                       true,   3},
  {FIELD(CheckBox5),    "Panel5",  160,  232, 249,  20, 16, "Dit vakje moet uitgevinkt zijn",                       true,   4},
  {FIELD(Button3),      "Panel5",  432,  272,  75,  25, 16, "OK",                                                   false,  5},
  {FIELD(Panel6),       "",          0,  193, 617, 387,  0, "",                                                     false,  9},
  {FIELD(Label14),      "Panel6",   88,   56, 167,  25, 21, "Het eindresultaat:",                                   false, -1},
  {FIELD(Label15),      "Panel6",   88,  107, 275,  25, 21, "Het aantal fouten bedraagt:  ",                        false, -1},
  {FIELD(Label16),      "Panel6",   88,  159, 194,  25, 21, "De test is gedaan in:",                                false, -1},
  {FIELD(Label1),       "Panel6",  398,  107,  11,  25, 21, "0",                                                    false, -1},
  {FIELD(Label17),      "Panel6",  288,  160,   7,  25, 21, "",                                                     false, -1},
  {FIELD(Button4),      "Panel6",  240,  264, 130,  25, 16, "Bekijk de fouten",                                     false,  0},
  {FIELD(Panel7),       "",          0,  193, 617, 387,  0, "",                                                     false, 10},
  {FIELD(Label18),      "Panel7",  120,   87, 380,  39, 32, "Haal de fouten uit deze zin",                          false, -1},
  {FIELD(Label19),      "Panel7",  168,  256, 283,  25, 21, "Druk op Enter als u klaar bent",                       false, -1},
  {FIELD(Edit5),        "Panel7",  210,  190, 206,  27, 16, "Haal de vauten uit deze sin",                          false,  0},
  {FIELD(Panel8),       "",          0,  196, 625, 384,  0, "",                                                     false, 11},
  {FIELD(Label20),      "Panel8",   32,   30,   5,  19, 16, "",                                                     false, -1},
  {FIELD(Label21),      "Panel8",   32,   60,   5,  19, 16, "",                                                     false, -1},
  {FIELD(Label22),      "Panel8",   32,   90,   5,  19, 16, "",                                                     false, -1},
  {FIELD(Label23),      "Panel8",   32,  120,   5,  19, 16, "",                                                     false, -1},
  {FIELD(Label24),      "Panel8",   32,  150,   5,  19, 16, "",                                                     false, -1},
  {FIELD(Label25),      "Panel8",   32,  180,   5,  19, 16, "",                                                     false, -1},
  {FIELD(Label26),      "Panel8",   32,  210,   5,  19, 16, "",                                                     false, -1},
  {FIELD(Label27),      "Panel8",   32,  240,   5,  19, 16, "",                                                     false, -1},
  {FIELD(Label28),      "Panel8",   32,  270,   5,  19, 16, "",                                                     false, -1},
  {FIELD(Button5),      "",        216,  528, 193,  25, 16, "Klik hier om te starten",                              false, 12},
};
// clang-format on

#undef FIELD

// One row for each control member of the window.
static_assert(std::size(kLayout) == 59);

// The screens are named by what they ask, the fields by the label that asks
// for them. Labels, buttons, check boxes and radio buttons are named by their
// own captions. Where a field takes the focus as its screen comes, the field
// alone asks (its panel has no name, so the question is not heard twice), and
// the word to type is spelled for a listener before the closing instruction:
// the check is exact, capitals and accents included.
// clang-format off
const AccessibleRow kAccessibleTexts[] = {
  // control       name                                       labelled by  described by
  {"Image1",       "Logo: een beeldscherm met een vinkje, een toetsenbord en een muis, "
                   "met de woorden Vaardigheidstest en Computercursus", "", ""},
  {"Memo1",        "Uitleg bij de test",                      "",          ""},
  {"Memo2",        "Druk nu op de Entertoets",                "",          ""},
  {"Memo3",        "Druk op de spatiebalk.",                  "",          ""},
  {"Memo4",        "Druk op de Backspacetoets.",              "",          ""},
  {"Edit1",        "",                                        "Label2",    "* Label4",
                   "Computer, met een hoofdletter C"},
  {"Edit2",        "",                                        "Label5",    "* Label8",
                   "Múlvik Târendo, twee woorden: Múlvik met een hoofdletter M en een u met accent aigu, "
                   "Târendo met een hoofdletter T en een a met accent circonflexe"},
  {"Edit3",        "",                                        "Label7",    "* Label10",
                   "VonkaDrel, één woord met een hoofdletter V en een hoofdletter D"},
  {"Edit4",        "Onderste vakje",                          "",          "Label7 * Label10",
                   "VonkaDrel, één woord met een hoofdletter V en een hoofdletter D"},
  {"Panel4",       "Maak de juiste keus: Een mus is een ?",   "",          "*",
                   "Kies uit: Zoogdier, Vogel of Reptiel"},
  {"Panel5",       "Corrigeer de onderstaande keuzevakjes, door ze aan te vinken of juist uit te vinken.", "", ""},
  {"Panel6",       "Het eindresultaat:",                      "",          "Label15 Label1 Label16 Label17"},
  {"Label1",       "",                                        "Label15",   ""},
  {"Panel7",       "Haal de fouten uit deze zin",             "",          "Edit5 Label19"},
  {"Edit5",        "",                                        "Label18",   "Label19"},
  {"Panel8",       "Overzicht van de fouten",                 "",          "Label20 Label21 Label22 Label23 Label24 "
                                                                           "Label25 Label26 Label27 Label28"},
};
// clang-format on

}  // namespace

// Gives a view of kLayout itself, not a copy, so it stays valid while the program runs. Each
// parent's row stands before those of its children, so a single pass in order meets the parent
// first; keep that when adding rows. Tab positions count from 0 within each parent: the window's
// own memos, panels and button take 0 to 12, while Edit3 and Edit4 take 0 and 1 in Panel3. Labels
// and the image have -1. The starting values are part of the test: by their captions, CheckBox1
// and CheckBox5 begin in the wrong state and the other three in the right one.
std::span<const ControlRow> Layout() { return kLayout; }

// Covers sixteen of the 59 controls. Each row has either a name of its own or a label that names
// it, not both. The description lists control names separated by spaces, in the order they are to
// be heard: Panel6 goes through Label15, Label1, Label16 and Label17, so each caption comes just
// before its value. The rows with a "*" in that list are the ones that carry a fifth text, so add
// or remove the two together. The compiler does not check these names, so a renamed label has to
// be followed up here.
std::span<const AccessibleRow> AccessibleTexts() { return kAccessibleTexts; }

}  // namespace unit1
