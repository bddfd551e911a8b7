// The checked-call wrapper family: what one native call answers, given the first run's
// result. A Value error is the procedure's sentence (Invalid); any other error, or a
// result that is not a Dict, is an internal failure (NotHandled); a Dict is Solved, with
// the self-check residual of a second run on fresh copies of the arguments.
//
// With MK_DEBUG in the environment (any value), the wrapper writes "internal error: {}",
// "check error: {}" and "check failed: residual {}" lines to standard error.
#pragma once

#include "pack/native.h"
#include "procedures/procedure_list.h"
#include "procedures/procedure_table.h"

namespace me {

// The one implementation every instance runs: `procedure` gives the compute function run
// a second time and the inputs read back for it, each optional one with its default.
mk::NativeOutcome checked_call(const ProcedureEntry& procedure, PyResult result,
                               const mk::NativeArgs& args);

// checked_<key>: the instance of each procedure of the table.
#define MK_DECLARE_CHECKED(key, ...) \
  mk::NativeOutcome checked_##key(PyResult result, const mk::NativeArgs& args);
MK_PROCEDURE_LIST(MK_DECLARE_CHECKED)
#undef MK_DECLARE_CHECKED

}  // namespace me
