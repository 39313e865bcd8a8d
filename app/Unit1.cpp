// SPDX-License-Identifier: MIT
#include "Unit1.h"

#include "form1_description.h"
#include "postal/postal.h"

namespace {

template <class... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};
// Spelled out for compilers without deduction for aggregates (clang 14).
template <class... Handlers>
Overloaded(Handlers...) -> Overloaded<Handlers...>;

// What choosing a county does, applied to the code box and the town box.
void Apply(TForm1& form, const postal::Effect& effect) {
  std::visit(Overloaded{
                 [&form](const postal::SetCodeText& e) { form.Edit1->SetText(e.text); },
                 [&form](const postal::SetTownText& e) { form.ComboBox2->SetText(e.text); },
                 [&form](const postal::ClearTownList&) { form.ComboBox2->Items.Clear(); },
                 [&form](const postal::AppendTown& e) { form.ComboBox2->Items.Add(e.text); },
             },
             effect);
}

}  // namespace

TForm1* Form1 = nullptr;

TForm1::TForm1(TComponent* Owner)
    : TForm(Owner, kForm1Description),
      ComboBox1(vcl::FindControl<TComboBox>(*this, "ComboBox1")),
      ComboBox2(vcl::FindControl<TComboBox>(*this, "ComboBox2")),
      Edit1(vcl::FindControl<TEdit>(*this, "Edit1")),
      Button1(vcl::FindControl<TButton>(*this, "Button1")),
      Label1(vcl::FindControl<TLabel>(*this, "Label1")),
      Button2(vcl::FindControl<TButton>(*this, "Button2")) {
  for (const postal::CountyRecord& county : postal::PostalDirectory())
    ComboBox1->Items.Add(county.name);

  ComboBox1->OnChange = Bind(&TForm1::ComboBox1Change);
  Button1->OnClick = Bind(&TForm1::Button1Click);
  Button2->OnClick = Bind(&TForm1::Button2Click);
  ComboBox2->OnClick = Bind(&TForm1::ComboBox2Click);
  ComboBox2->OnChange = Bind(&TForm1::ComboBox2Change);
}

void TForm1::ComboBox1Change(TObject* /*Sender*/) {
  const std::string county = ComboBox1->Text();
  for (const postal::Effect& effect : postal::SelectCounty(county)) Apply(*this, effect);
}

void TForm1::Button1Click(TObject* /*Sender*/) {
  Edit1->SetText(postal::LookupPostalCode(ComboBox1->Text(), ComboBox2->Text()));
  // The focus stays on the button, so screen readers would not read the answer by themselves.
  Edit1->Announce();
}

void TForm1::Button2Click(TObject* /*Sender*/) { Close(); }

void TForm1::ComboBox2Click(TObject* /*Sender*/) { Edit1->SetText(postal::texts::kChoosingTown); }

void TForm1::ComboBox2Change(TObject* /*Sender*/) { Edit1->SetText(postal::texts::kChoosingData); }
