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

// A top-level window built from a description. Closing the application's main form ends the
// application.
class TForm : public QWidget, public TComponent {
 public:
  explicit TForm(TComponent* Owner);

  void Close();

 protected:
  // Applies what the description says of the whole window (the text-height scaling, place and
  // border); called once the controls exist.
  void Loaded();

  // Binds a handler method of the form to an event.
  template <class Form>
  TNotifyEvent Bind(void (Form::*handler)(TObject*)) {
    auto* form = static_cast<Form*>(this);
    return [form, handler](TObject* sender) { (form->*handler)(sender); };
  }

  bool event(QEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};
