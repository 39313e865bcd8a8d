// SPDX-License-Identifier: MIT
#pragma once

// Qt ends the process with an abort when it can start no platform, after lines of its own. While
// the platform starts, its lines are held back: the abort becomes one line and a failed start, and
// otherwise they are let through.
void HoldQtMessages();
void PassHeldQtMessages();
