// SPDX-License-Identifier: MIT
#include "screen_readers_untold.h"

#include <QAccessible>

// Swaps in an update handler that drops events; nested instances must end in reverse order.
ScreenReadersUntold::ScreenReadersUntold()
    : told_(QAccessible::installUpdateHandler([](QAccessibleEvent*) {})) {}

ScreenReadersUntold::~ScreenReadersUntold() { QAccessible::installUpdateHandler(told_); }
