// The compute functions of the built procedures, one header per topic group.
#pragma once

#include "procedures/runtime.h"
