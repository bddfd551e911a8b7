// The vibration procedures' tables use the shared direct-call cases.
#pragma once

#include "model_support/direct_cases.h"
