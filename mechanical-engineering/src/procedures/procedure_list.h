// The model's procedures, one row each, in ascending key order:
//   X(key, BUILT or NOT_BUILT, inputs in reading order...)
// An input is req("symbol"), or optional with its default: opt_none("symbol"),
// opt_float("symbol", x) or opt_int("symbol", n). A BUILT row names a compute function
// `PyResult key(Value...)` with one parameter per input, declared in a header included
// below. Adding a procedure is writing that function and marking its row BUILT.
#pragma once

// Expands to one X(...) call per procedure, so the macro passed in decides what a row becomes; the
// table build turns each into a ProcedureEntry. The second field is pasted onto a macro name, so
// only BUILT and NOT_BUILT work there. Inputs reach the compute function by position: a wrong
// count becomes a type error when called, but two swapped symbols go unnoticed because every
// parameter is a Value. A row holds at most kMaxInputs entries, and bearing_catalog_rating already
// uses all 10. Each row but the last ends in a backslash, and a // comment between rows would
// swallow the rows after it.
#define MK_PROCEDURE_LIST(X) \
  X(angle_section_properties, BUILT, req("b"), req("h"), req("t")) \
  X(asme_elliptic_fatigue_safety_factor, BUILT, req("sa"), req("sm"), req("Se"), req("Sy")) \
  X(axial_bar_segments, BUILT, req("lengths"), req("areas"), req("loads"), req("E")) \
  X(bar_fixed_at_both_ends, BUILT, req("P"), req("L1"), req("A1"), req("E1"), req("L2"), req("A2"), req("E2")) \
  X(beam_natural_frequency, BUILT, req("E"), req("I"), req("rho"), req("A"), req("L"), req("ends"), opt_int("n", 1)) \
  X(bearing_catalog_rating, BUILT, req("FD"), req("LD"), req("n"), req("R"), req("kind"), opt_float("af", 1.0), opt_float("LR", 1e6), opt_none("x0"), opt_none("theta"), opt_none("b")) \
  X(bearing_life_reliability, BUILT, req("C"), req("F"), req("n"), req("R"), req("kind"), opt_float("LR", 1e6), opt_none("x0"), opt_none("theta"), opt_none("b")) \
  X(belt_drive_power, BUILT, req("T1"), req("m"), req("v"), req("mu"), req("theta"), opt_none("beta")) \
  X(belt_friction_capstan, BUILT, req("T2"), req("mu"), req("theta"), opt_none("beta")) \
  X(bolt_preload_torque, BUILT, req("K"), req("d"), opt_none("F"), opt_none("T")) \
  X(brittle_failure_mohr, BUILT, req("sA"), req("sB"), req("Sut"), req("Suc")) \
  X(cantilever_point_load, BUILT, req("L"), req("P"), req("E"), req("I"), opt_none("a")) \
  X(cantilever_triangular_load, BUILT, req("L"), req("w"), req("E"), req("I")) \
  X(cantilever_udl, BUILT, req("L"), req("w"), req("E"), req("I")) \
  X(channel_section_properties, BUILT, req("b"), req("h"), req("tf"), req("tw")) \
  X(circular_section_properties, BUILT, req("d")) \
  X(combined_axial_and_bending_stress, BUILT, req("b"), req("h"), req("N"), req("Mx"), req("My")) \
  X(composite_section_properties, BUILT, req("rects")) \
  X(continuous_beam_three_moment, BUILT, req("spans"), req("w")) \
  X(damped_sdof_parameters, BUILT, req("m"), req("c"), req("k")) \
  X(disc_clutch_torque, BUILT, req("F"), req("f"), req("D"), req("d"), req("model"), opt_int("pairs", 1)) \
  X(dunkerley_critical_speed, BUILT, req("masses"), req("positions"), req("L"), req("E"), req("I")) \
  X(eccentric_bolt_group, BUILT, req("bolts"), req("P"), req("e")) \
  X(euler_buckling, BUILT, req("E"), req("I"), req("L"), req("ends"), opt_none("A")) \
  X(eurocode_fatigue_damage, BUILT, req("ranges"), req("counts"), req("dsc")) \
  X(fatigue_life_mean_stress_correction, BUILT, req("sa"), req("sm"), req("sf"), req("b"), req("method"), opt_none("gamma")) \
  X(fixed_fixed_beam_point_load, BUILT, req("L"), req("P"), req("a"), req("E"), req("I")) \
  X(fixed_fixed_beam_udl, BUILT, req("L"), req("w"), req("E"), req("I")) \
  X(forced_vibration_amplitude, BUILT, req("m"), req("c"), req("k"), req("F0"), req("omega")) \
  X(four_bar_linkage_position, BUILT, req("a"), req("b"), req("c"), req("d"), req("theta2"), req("branch")) \
  X(generalized_hookes_law, BUILT, req("sx"), req("sy"), req("sz"), req("txy"), req("tyz"), req("tzx"), req("E"), req("nu")) \
  X(gerber_fatigue_safety_factor, BUILT, req("sa"), req("sm"), req("Se"), req("Sut")) \
  X(goodman_fatigue_safety_factor, BUILT, req("sa"), req("sm"), req("Se"), req("Sut"), opt_none("Sy")) \
  X(helical_compression_spring, BUILT, req("d"), req("D"), req("Na"), req("G"), req("F")) \
  X(hollow_circular_section_properties, BUILT, req("D"), req("d")) \
  X(hollow_rectangular_section_properties, BUILT, req("B"), req("H"), req("t")) \
  X(hollow_shaft_torsion, BUILT, req("T"), req("D"), req("d"), req("L"), req("G")) \
  X(i_section_properties, BUILT, req("b"), req("h"), req("tf"), req("tw")) \
  X(johnson_column, BUILT, req("Sy"), req("E"), req("L"), req("r"), req("ends"), opt_none("A")) \
  X(lewis_gear_bending_stress, BUILT, req("Wt"), req("F"), req("m"), req("Y"), opt_float("Kv", 1.0)) \
  X(marin_endurance_limit, BUILT, req("Sut"), req("surface"), req("load"), opt_none("d"), opt_float("R", 0.5), opt_float("kd", 1.0), opt_float("kf", 1.0)) \
  X(mdof_spring_mass_chain, BUILT, req("masses"), req("springs"), req("ends")) \
  X(miner_damage_sn_curve, BUILT, req("ranges"), req("counts"), req("Sc"), req("m"), opt_float("Nc", 2e6)) \
  X(moment_of_a_force, BUILT, req("Fx"), req("Fy"), req("x"), req("y"), opt_float("x0", 0.0), opt_float("y0", 0.0)) \
  X(plane_stress_transformation, BUILT, req("sx"), req("sy"), req("txy"), req("theta")) \
  X(planetary_gear_train, BUILT, req("Ns"), req("Nr"), opt_none("ws"), opt_none("wr"), opt_none("wc")) \
  X(polygon_section_properties, BUILT, req("vertices")) \
  X(power_screw_torque, BUILT, req("F"), req("dm"), req("l"), req("f"), opt_float("alpha", 0.0), opt_float("fc", 0.0), opt_none("dc")) \
  X(principal_stresses_2d, BUILT, req("sx"), req("sy"), req("txy")) \
  X(principal_stresses_3d, BUILT, req("sx"), req("sy"), req("sz"), req("txy"), req("tyz"), req("tzx")) \
  X(propped_cantilever_point_load, BUILT, req("L"), req("P"), req("a"), req("E"), req("I")) \
  X(propped_cantilever_udl, BUILT, req("L"), req("w"), req("E"), req("I")) \
  X(rainflow_counting, BUILT, req("history")) \
  X(rainflow_fatigue_damage, BUILT, req("history"), req("Sc"), req("m"), opt_float("Nc", 2e6)) \
  X(rayleigh_critical_speed, BUILT, req("masses"), req("positions"), req("L"), req("E"), req("I")) \
  X(rectangular_section_properties, BUILT, req("b"), req("h")) \
  X(resultant_of_concurrent_forces, BUILT, req("F"), req("theta")) \
  X(rotating_disk_stresses, BUILT, req("rho"), req("omega"), req("nu"), req("ro"), opt_float("ri", 0.0)) \
  X(rotating_unbalance_response, BUILT, req("M"), req("mu"), req("e"), req("k"), req("c"), req("omega")) \
  X(sdof_free_response, BUILT, req("m"), req("c"), req("k"), req("x0"), req("v0"), req("t")) \
  X(sdof_natural_frequency, BUILT, req("m"), req("k")) \
  X(secant_column, BUILT, req("P"), req("e"), req("L"), req("A"), req("I"), req("c"), req("E")) \
  X(shaft_critical_speed_single_disk, BUILT, req("m"), req("E"), req("I"), req("L"), req("a")) \
  X(shaft_diameter_de_goodman, BUILT, req("n"), req("Ma"), req("Mm"), req("Ta"), req("Tm"), req("Kf"), req("Kfs"), req("Se"), req("Sut")) \
  X(shaft_fatigue_safety_factor, BUILT, req("d"), req("Ma"), req("Mm"), req("Ta"), req("Tm"), req("Kf"), req("Kfs"), req("Se"), req("Sut"), opt_none("Sy")) \
  X(shaft_power_transmission, BUILT, req("P"), req("n"), req("tau_allow")) \
  X(shaft_whirling_speeds, BUILT, req("masses"), req("positions"), req("L"), req("E"), req("I")) \
  X(shrink_fit_pressure, BUILT, req("delta"), req("R"), req("ro"), req("E"), opt_float("ri", 0.0)) \
  X(simply_supported_beam_point_load, BUILT, req("L"), req("P"), req("a"), req("E"), req("I")) \
  X(simply_supported_beam_point_loads, BUILT, req("L"), req("x"), req("P")) \
  X(simply_supported_beam_udl, BUILT, req("L"), req("w"), req("E"), req("I")) \
  X(slider_crank_kinematics, BUILT, req("r"), req("l"), req("theta"), req("omega")) \
  X(sn_fatigue_life, BUILT, req("Sut"), req("Se"), req("f"), req("sa")) \
  X(sn_fatigue_strength, BUILT, req("Sut"), req("Se"), req("f"), req("N")) \
  X(soderberg_fatigue_safety_factor, BUILT, req("sa"), req("sm"), req("Se"), req("Sy")) \
  X(solid_shaft_torsion, BUILT, req("T"), req("d"), req("L"), req("G")) \
  X(spur_gear_contact_ratio, BUILT, req("N1"), req("N2"), req("m"), req("phi")) \
  X(statically_indeterminate_shaft, BUILT, req("T0"), req("a"), req("b"), req("d1"), req("d2"), req("G")) \
  X(stepped_shaft_twist, BUILT, req("T"), req("lengths"), req("diameters"), req("G")) \
  X(strain_rosette, BUILT, req("ea"), req("eb"), req("ec"), req("E"), req("nu"), req("layout")) \
  X(t_section_properties, BUILT, req("bf"), req("tf"), req("h"), req("tw")) \
  X(thick_walled_cylinder, BUILT, req("pi"), req("po"), req("a"), req("b"), opt_none("r")) \
  X(thin_walled_pressure_vessel, BUILT, req("p"), req("r"), req("t"), req("shape")) \
  X(truss_member_forces, BUILT, req("nodes"), req("members"), req("pin"), req("roller"), req("loads")) \
  X(two_cable_equilibrium, BUILT, req("W"), req("alpha"), req("beta")) \
  X(two_rotor_torsional_vibration, BUILT, req("J1"), req("J2"), req("kt"), opt_none("L")) \
  X(vibration_isolator_design, BUILT, req("m"), req("omega"), req("TR")) \
  X(vibration_transmissibility, BUILT, req("zeta"), req("r")) \
  X(wahl_factor, BUILT, req("d"), req("D"), opt_none("F")) \
  X(yield_criteria_safety_factor, BUILT, req("Sy"), req("sx"), opt_float("sy", 0.0), opt_float("sz", 0.0), opt_float("txy", 0.0), opt_float("tyz", 0.0), opt_float("tzx", 0.0))
