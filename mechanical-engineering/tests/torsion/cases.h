// The torsion and pressure-vessel procedures' tables use the shared direct-call cases.
#pragma once

#include "model_support/direct_cases.h"
