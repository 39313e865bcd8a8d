// SPDX-License-Identifier: MIT
#pragma once

// Has screen readers read the window's line edits, a combo box's edit field among them, as Qt
// describes them, but whole (see the .cpp).
void DescribeEditFieldsForScreenReaders();
