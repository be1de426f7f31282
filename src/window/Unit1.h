#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "testrun/TestRun.h"
#include "testrun/Timestamp.h"
#include "toolkit/controls/TButton.h"
#include "toolkit/controls/TCheckBox.h"
#include "toolkit/controls/TEdit.h"
#include "toolkit/controls/TForm.h"
#include "toolkit/controls/TImage.h"
#include "toolkit/controls/TLabel.h"
#include "toolkit/controls/TMemo.h"
#include "toolkit/controls/TPanel.h"
#include "toolkit/controls/TRadioButton.h"

// The program's one window. Its controls come from the layout table; the
// screens of the test are groups of them, switched by hiding and showing.
class TForm1 : public TForm {
  Q_OBJECT

 public:
  explicit TForm1(std::function<Timestamp()> clock);

  TImage* Image1 = nullptr;
  TMemo* Memo1 = nullptr;
  TMemo* Memo2 = nullptr;
  TMemo* Memo3 = nullptr;
  TMemo* Memo4 = nullptr;
  TPanel* Panel1 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label4 = nullptr;
  TEdit* Edit1 = nullptr;
  TPanel* Panel2 = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label8 = nullptr;
  TEdit* Edit2 = nullptr;
  TPanel* Panel3 = nullptr;
  TLabel* Label7 = nullptr;
  TLabel* Label9 = nullptr;
  TLabel* Label10 = nullptr;
  TEdit* Edit3 = nullptr;
  TEdit* Edit4 = nullptr;
  TPanel* Panel4 = nullptr;
  TLabel* Label11 = nullptr;
  TRadioButton* RadioButton1 = nullptr;
  TRadioButton* RadioButton2 = nullptr;
  TButton* Button1 = nullptr;
  TRadioButton* RadioButton3 = nullptr;
  TButton* Button2 = nullptr;
  TPanel* Panel5 = nullptr;
  TLabel* Label12 = nullptr;
  TLabel* Label13 = nullptr;
  TCheckBox* CheckBox1 = nullptr;
  TCheckBox* CheckBox2 = nullptr;
  TCheckBox* CheckBox3 = nullptr;
  TCheckBox* CheckBox4 = nullptr;
  TCheckBox* CheckBox5 = nullptr;
  TButton* Button3 = nullptr;
  TPanel* Panel6 = nullptr;
  TLabel* Label14 = nullptr;
  TLabel* Label15 = nullptr;
  TLabel* Label16 = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label17 = nullptr;
  TButton* Button4 = nullptr;
  TPanel* Panel7 = nullptr;
  TLabel* Label18 = nullptr;
  TLabel* Label19 = nullptr;
  TEdit* Edit5 = nullptr;
  TPanel* Panel8 = nullptr;
  TLabel* Label20 = nullptr;
  TLabel* Label21 = nullptr;
  TLabel* Label22 = nullptr;
  TLabel* Label23 = nullptr;
  TLabel* Label24 = nullptr;
  TLabel* Label25 = nullptr;
  TLabel* Label26 = nullptr;
  TLabel* Label27 = nullptr;
  TLabel* Label28 = nullptr;
  TButton* Button5 = nullptr;

  // The rows of the error list, one for each check in order.
  std::array<TLabel*, 9> ErrorRows() const;

  // Where the run's start and end times come from: the clock the window was
  // made with.
  const std::function<Timestamp()> Clock;

  // The window's first activation: the intro screen.
  void OnActivate();

  // One step of the test each.
  void Button5Click();
  void OnKeyPressM2(std::uint8_t& Key);
  void OnKeyPressM3(std::uint8_t& Key);
  void OnKeyPressM4(std::uint8_t& Key);
  void OnKeyPressP1(std::uint8_t& Key);
  void OnKeyPressP2(std::uint8_t& Key);
  void OnKeyPressP3E3(std::uint8_t& Key);
  void OnKeyPressP3E4(std::uint8_t& Key);
  void KlikMuis1();
  void KlikMuis2();
  void KlikMuis3();
  void Edit5KeyPress(std::uint8_t& Key);
  void Button4Click();

 private:
  using KeyHandler = void (TForm1::*)(std::uint8_t& Key);
  using ClickHandler = void (TForm1::*)();

  void CreateControls();
  void BindEvents();
  template <class Control>
  void Bind(Control* control, KeyHandler handler);
  void Bind(TButton* button, ClickHandler handler);

  // Shows the error count on the result screen.
  void Count();
};

// The program's one window and its one pass through the test.
extern TForm1* Form1;
extern TestRun Run;
