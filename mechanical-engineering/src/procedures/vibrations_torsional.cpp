// Two-rotor torsional vibration. Checks first, then one runtime operation per step in the
// order written, then round_outputs.
#include "procedures/vibrations_torsional.h"

#include <utility>

#include "procedures/outputs.h"
#include "procedures/steps.h"
#include "procedures/vibrations_common.h"

namespace me {

PyResult two_rotor_torsional_vibration(Value J1, Value J2, Value kt, Value L) {
  MK_CHECK(positive("J1, J2 and kt", {J1, J2, kt}));

  MK_TRY(omega, sqrt((kt * (Term(J1) + J2)) / (Term(J1) * J2)));

  Outputs out;
  MK_CHECK(out.add("omega", omega));
  MK_CHECK(out.add("f", omega / two_pi()));
  // The rotors swing in opposite phase, amplitudes inversely as their inertias.
  MK_CHECK(out.add("amplitude_ratio", -Term(J1) / J2));
  if (!L.is_none()) {
    MK_CHECK(positive("L", {L}));
    MK_CHECK(out.add("node_from_rotor1", (Term(L) * J2) / (Term(J1) + J2)));
  }
  return std::move(out).rounded();
}

}  // namespace me
