// SPDX-License-Identifier: MIT
#include "vcl/classes.h"

#include "vcl/forms.h"

// Runs event handlers so that a std::exception thrown in one is shown through Application and goes
// no further.
void Raise(const TNotifyEvent& event, TObject* sender) {
  if (!event) return;
  try {
    event(sender);
  } catch (const std::exception& failure) {
    Application->ShowException(failure);
  }
}

void RaisePick(const TNotifyEvent& onClick, const TNotifyEvent& onChange, TObject* sender) {
  Raise(
      [&onClick, &onChange](TObject* picked) {
        // Both handlers share one Raise, so a throw here skips onChange.
        if (onClick) onClick(picked);
        if (onChange) onChange(picked);
      },
      sender);
}
