// SPDX-License-Identifier: MIT
#pragma once

#include "postal/directory.h"
#include "postal/lookup.h"
#include "postal/selection.h"
#include "postal/texts.h"
