// The vibration procedures' tables use the shared direct-call cases.
#pragma once

#include "support/direct_cases.h"
