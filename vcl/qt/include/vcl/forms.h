// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QWidget>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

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

// The one application object: starts the platform, owns the forms and runs the event loop.
class TApplication : public TComponent {
 public:
  using ErrorBox = std::function<void(const std::string& caption, const std::string& message)>;

  void Initialize();
  // Destroys the forms, then the platform; the program's last step. Qt cannot be torn down
  // safely once the program has begun to exit, so this must come before.
  void Shutdown();

  // Creates a form owned by the application; the first form created becomes the main form. The
  // reference is left null when the construction fails, and the failure passes on.
  template <class Form>
  void CreateForm(Form*& reference) {
    reference = nullptr;
    auto form = std::make_unique<Form>(this);
    reference = form.get();
    Adopt(std::move(form));
  }

  // Shows the main form and handles events until the application is terminated.
  void Run();
  void Terminate();

  // Shows a failure's message in the error box and returns once the user has closed it.
  void ShowException(const std::exception& failure);

  TForm* MainForm() const { return mainForm_; }
  std::string Title() const;

  // Tests replace the modal error box so that nothing waits for a user.
  void SetErrorBox(ErrorBox box) { errorBox_ = std::move(box); }

 private:
  void Adopt(std::unique_ptr<TForm> form);

  std::unique_ptr<QApplication> platform_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  ErrorBox errorBox_;
};

extern TApplication* Application;
