#pragma once

#include <span>
#include <string_view>
#include <variant>

#include "window/Unit1.h"

namespace unit1 {

// One row per control, in creation order (which is also the stacking order):
// the member it fills (and so its kind), its name, its parent (empty: the
// window), its place and size in the window's design pixels, its font height
// (0: the window's font), its text, whether it starts checked, and its place
// in its parent's tab order (-1: none).
struct ControlRow {
  std::variant<TImage* TForm1::*, TMemo* TForm1::*, TPanel* TForm1::*, TLabel* TForm1::*,
               TEdit* TForm1::*, TRadioButton* TForm1::*, TButton* TForm1::*, TCheckBox* TForm1::*>
      Field;
  std::string_view Name;
  std::string_view Parent;
  int Left, Top, Width, Height;
  int FontPixels;
  std::string_view Text;
  bool Checked;
  int TabOrder;
};

std::span<const ControlRow> Layout();

// What a screen reader is told of a control besides what it shows: its name
// where no label asks for it, the label that asks for it (which names it),
// the controls whose texts say more about it (names separated by spaces, "*"
// where the spoken text stands) and a text only heard, never shown (the word
// to type spelled for a listener).
struct AccessibleRow {
  std::string_view Control;
  std::string_view Name;
  std::string_view LabelledBy;
  std::string_view DescribedBy;
  std::string_view Spoken = {};
};

std::span<const AccessibleRow> AccessibleTexts();

// The window itself.
inline constexpr std::string_view kWindowCaption = "Vaardigheidstest";
inline constexpr int kClientWidth = 620;
inline constexpr int kClientHeight = 579;

}  // namespace unit1
