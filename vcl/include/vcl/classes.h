// SPDX-License-Identifier: MIT
#pragma once

#include <functional>
#include <stdexcept>

// The base classes every component and event of the form layer builds on.

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;
};

class TComponent : public TObject {};

// An event handler; it is told which control raised the event.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs a handler as the layer runs every event: a failure inside it is shown in the application's
// error box, and the program goes on.
void Raise(const TNotifyEvent& event, TObject* sender);
// A pick raises OnClick, then OnChange, as one event: a failure in the first skips the second.
void RaisePick(const TNotifyEvent& onClick, const TNotifyEvent& onChange, TObject* sender);

// A failure that the application reports in its error box; the message is UTF-8.
class Exception : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};
