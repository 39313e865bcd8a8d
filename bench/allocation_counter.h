// SPDX-License-Identifier: MIT
#pragma once

#include <cstddef>

// Heap allocations made by this process so far (every operator new counts).
std::size_t AllocationCount();
