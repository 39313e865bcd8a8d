// SPDX-License-Identifier: MIT
#pragma once

#include "vcl/forms.h"
#include "vcl/stdctrls.h"

// The main window: a county box, a town box, the code box, the two buttons and a label.
class TForm1 : public TForm {
 public:
  TComboBox* ComboBox1;
  TComboBox* ComboBox2;
  TEdit* Edit1;
  TButton* Button1;
  TLabel* Label1;
  TButton* Button2;

  void ComboBox1Change(TObject* Sender);
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
  void ComboBox2Click(TObject* Sender);
  void ComboBox2Change(TObject* Sender);

  explicit TForm1(TComponent* Owner);
};

extern TForm1* Form1;
