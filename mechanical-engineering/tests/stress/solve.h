// Solving a capability of the built-in model through the engine's JSON entry, and
// comparing the answer with a table row: the rows and checks of support/solve_rows.h, the
// inputs as (symbol, text) pairs.
#pragma once

#include "support/solve_client.h"
#include "support/solve_rows.h"
