// SPDX-License-Identifier: MIT
#pragma once

// Keeps an input method's second commit of a composition out of the application: see the file.
void DropCompositionEchoes();
