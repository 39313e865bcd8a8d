// SPDX-License-Identifier: MIT
#include "Unit1.h"
#include "startup.h"

// The command line is not used.
int main() { return Start(Form1); }
