/*
 * Supplies the shared gravity and rpm constants and the sag of a spring-borne mass.
 */
#include "procedures/vibrations_common.h"

namespace me {

PyResult standard_gravity() { return Value(9.80665); }

PyResult rpm_per_rad_s() { return Value(9.549296585513721); }

Term static_deflection_mm(const Value& m, const Value& k) {
  return Term(m) * standard_gravity() / k * 1000.0;
}

}  // namespace me
