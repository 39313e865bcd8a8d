// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "vcl/application.h"
#include "vcl/classes.h"
#include "vcl/description.h"

// A top-level window built from a description, or an empty one. Closing the application's main
// form ends the application.
class TForm : public QWidget, public TComponent {
 public:
  explicit TForm(TComponent* Owner);
  TForm(TComponent* Owner, const TFormDescription& description);

  void Close();
  // The control of the description with that name, or null.
  TComponent* FindComponent(std::string_view name) const;

 protected:
  // Binds a handler method of the form to an event.
  template <class Form>
  TNotifyEvent Bind(void (Form::*handler)(TObject*)) {
    auto* form = static_cast<Form*>(this);
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
  }

  void closeEvent(QCloseEvent* event) override;
};
