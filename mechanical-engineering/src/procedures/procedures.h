// The compute functions of the built procedures, one header per topic group, each
// included here. A compute function is declared in namespace me as
//
//   PyResult cantilever_udl(Value L, Value w, Value E, Value I);
//
// with one Value per input in reading order; its row in procedure_list.h is then marked
// BUILT, which gives it to the native entry point and to checked_cantilever_udl.
#pragma once

#include "procedures/runtime.h"
#include "procedures/beams.h"
#include "procedures/columns.h"
#include "procedures/failure.h"
#include "procedures/fatigue_endurance.h"
#include "procedures/fatigue_mean_stress.h"
#include "procedures/fatigue_shaft.h"
#include "procedures/fatigue_damage.h"
#include "procedures/strain.h"
#include "procedures/stress.h"
#include "procedures/pressure_vessels.h"
#include "procedures/sections.h"
#include "procedures/torsion.h"
#include "procedures/springs.h"
#include "procedures/belts.h"
#include "procedures/clutches.h"
#include "procedures/screws.h"
#include "procedures/bolts.h"
#include "procedures/gears.h"
#include "procedures/linkages.h"
#include "procedures/bearings.h"
#include "procedures/statics.h"
#include "procedures/structural.h"
#include "procedures/vibrations_sdof.h"
#include "procedures/vibrations_forced.h"
#include "procedures/vibrations_isolation.h"
#include "procedures/vibrations_torsional.h"
#include "procedures/vibrations_chain.h"
#include "procedures/vibrations_beams.h"
#include "procedures/vibrations_shafts.h"
