// SPDX-License-Identifier: MIT
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "vcl/classes.h"
#include "vcl/peers.h"

class TForm;

// The one application object: starts the platform, owns the forms and runs the event loop.
class TApplication : public TComponent {
 public:
  using ErrorBox = std::function<void(const std::string& caption, const std::string& message)>;

  TApplication();
  ~TApplication() override;

  void Initialize();
  // Destroys the forms, then the platform; the program's last step. Some platforms cannot be torn
  // down safely once the program has begun to exit, so this must come before.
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
  // Handles the events waiting, as the event loop would, and returns.
  void ProcessMessages();

  // Shows a failure's message in the error box and returns once the user has closed it.
  void ShowException(const std::exception& failure);

  TForm* MainForm() const { return mainForm_; }
  // The program's name, the error box's caption.
  std::string Title() const;

  // Tests replace the modal error box so that nothing waits for a user.
  void SetErrorBox(ErrorBox box) { errorBox_ = std::move(box); }

 private:
  void Adopt(std::unique_ptr<TForm> form);

  std::unique_ptr<vcl::ApplicationPeer> peer_;
  std::vector<std::unique_ptr<TForm>> forms_;
  TForm* mainForm_ = nullptr;
  ErrorBox errorBox_;
};

extern TApplication* Application;
