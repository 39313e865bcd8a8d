// SPDX-License-Identifier: MIT
#include <QCoreApplication>

#include "Unit1.h"
#include "startup.h"

// The command line is not used.
int main() {
  QCoreApplication::setApplicationVersion(QUELVAR_VERSION);
  return Start(Form1);
}
