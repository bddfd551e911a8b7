#include "worked_example.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

#include "compute/quantity_unit.h"
#include "data/builtin_models.h"
#include "entries/solve_json.h"
#include "json/reader.h"
#include "json/writer.h"
#include "units/display_units.h"

namespace worked_example {

using mk::json::Value;

const mk::Model& model() { return BUILTIN_MODELS[0].model(); }

namespace {

constexpr double kPi = 3.141592653589793;

// The SI value of one unit of a display unit that a plain number's meaning names.
double display_unit_factor(const std::string& unit) {
  static const std::map<std::string, double> kFactors = {
      {"kN*m", 1e3}, {"kN/m", 1e3},        {"kN", 1e3},   {"N/m", 1.0},          {"N", 1.0},
      {"MPa", 1e6},  {"mm^4", 1e-12},      {"mm^2", 1e-6}, {"mm", 1e-3},         {"m", 1.0},
      {"kg", 1.0},   {"rad/s", 1.0},       {"Hz", 1.0},   {"rpm", 2 * kPi / 60}, {"kW", 1e3},
      {"degrees", kPi / 180}, {"microstrain", 1e-6}, {"percent", 0.01}, {"hours", 3600.0}, {"revolutions", 1.0}};
  const auto it = kFactors.find(unit);
  return it == kFactors.end() ? 1.0 : it->second;
}

// A symbol of the model as the trees would spell it: without a trailing display unit and
// without underscores ("tau_max_MPa": "taumax").
std::string model_spelling(std::string symbol) {
  static const char* kUnitEnds[] = {"_MPa", "_mm", "_kNm", "_kN", "_deg", "_rad", "_Hz", "_rpm", "_kW", "_mm2", "_mm4"};
  for (const char* end : kUnitEnds) {
    if (symbol.size() > std::string(end).size() && symbol.ends_with(end)) {
      symbol.resize(symbol.size() - std::string(end).size());
      break;
    }
  }
  std::erase(symbol, '_');
  return symbol;
}

// The spellings a tree's symbol may have in the model: each Greek letter by its name or its
// usual Latin letter, a prime as "prime" or "t" (a transformed value), no underscores.
std::set<std::string> tree_spellings(const std::string& name) {
  static const std::map<std::string, std::vector<std::string>> kGreek = {
      {"α", {"alpha", "a"}}, {"β", {"beta", "b"}},   {"γ", {"gamma", "g"}}, {"δ", {"delta", "d"}},
      {"ε", {"eps", "e"}},   {"ζ", {"zeta", "z"}},   {"θ", {"theta", "th"}}, {"λ", {"lambda"}},
      {"μ", {"mu"}},         {"ν", {"nu"}},          {"ρ", {"rho"}},       {"σ", {"sigma", "s"}},
      {"τ", {"tau", "t"}},   {"φ", {"phi"}},         {"ϕ", {"phi"}},       {"ω", {"omega", "w"}},
      {"′", {"prime", "t"}}, {"Δ", {"delta", "d"}}};
  std::set<std::string> spellings = {""};
  for (std::size_t i = 0; i < name.size();) {
    std::size_t len = 1;
    while (i + len < name.size() && (static_cast<unsigned char>(name[i + len]) & 0xC0) == 0x80) ++len;
    const std::string ch = name.substr(i, len);
    i += len;
    if (ch == "_" || ch == ",") continue;
    const auto greek = kGreek.find(ch);
    const std::vector<std::string> options = greek == kGreek.end() ? std::vector<std::string>{ch} : greek->second;
    std::set<std::string> next;
    for (const std::string& s : spellings)
      for (const std::string& o : options) next.insert(s + o);
    spellings = std::move(next);
  }
  return spellings;
}

// Symbols the formulas (trees and method texts) write otherwise than the model's spelling
// rule finds, per capability.
const std::map<std::string, std::map<std::string, std::string>>& written_as() {
  static const std::map<std::string, std::map<std::string, std::string>> kNames = {
      {"solid_shaft_torsion", {{"φ", "twist_rad"}}},
      {"hollow_shaft_torsion", {{"φ", "twist_rad"}}},
      {"stepped_shaft_twist", {{"φ", "twist_rad"}}},
      {"cantilever_point_load", {{"δ_tip", "tip_deflection_mm"}, {"θ_tip", "tip_slope_deg"}, {"M", "M_fixed"}}},
      {"cantilever_triangular_load", {{"δ_tip", "tip_deflection_mm"}, {"θ_tip", "tip_slope_deg"}, {"M", "M_fixed"}}},
      {"cantilever_udl", {{"δ_tip", "tip_deflection_mm"}, {"θ_tip", "tip_slope_deg"}, {"M", "M_fixed"}}},
      {"simply_supported_beam_udl", {{"δ_max", "max_deflection_mm"}, {"θ_end", "end_slope_deg"}, {"R", "RA"}}},
      {"fixed_fixed_beam_udl", {{"δ_max", "max_deflection_mm"}, {"R", "RA"}}},
      {"fixed_fixed_beam_point_load", {{"δ_load", "deflection_at_load_mm"}}},
      {"simply_supported_beam_point_load", {{"δ_load", "deflection_at_load_mm"}}},
      {"wahl_factor", {{"K_W", "K_wahl"}, {"C", "index"}, {"τ", "tau_MPa"}}},
      {"thin_walled_pressure_vessel", {{"σ_h", "hoop_MPa"}, {"σ_l", "longitudinal_MPa"}}},
      {"disc_clutch_torque", {{"T_wear", "T"}, {"T_press", "T"}}},
      {"power_screw_torque", {{"T_R", "T_raise"}, {"T_L", "T_lower"}, {"e", "efficiency"}}},
      {"miner_damage_sn_curve", {{"D", "damage"}}},
      {"rainflow_fatigue_damage", {{"D", "damage"}}},
      {"damped_sdof_parameters", {{"δ", "log_decrement"}}},
      {"johnson_column", {{"C_c", "transition_slenderness"}}},
      {"generalized_hookes_law", {{"γ_xy", "gxy"}}},
      {"moment_of_a_force", {{"M_O", "M"}}},
      {"yield_criteria_safety_factor", {{"σ_vm", "von_mises_MPa"}}},
      {"principal_stresses_3d", {{"σ_vm", "von_mises_MPa"}}},
      {"goodman_fatigue_safety_factor", {{"n", "n_fatigue"}, {"n_y", "n_yield"}}},
      {"soderberg_fatigue_safety_factor", {{"n", "n_fatigue"}}},
      {"gerber_fatigue_safety_factor", {{"n", "n_fatigue"}}},
      {"asme_elliptic_fatigue_safety_factor", {{"n", "n_fatigue"}}},
      {"shaft_power_transmission", {{"ω", "n"}}},
      {"bolt_preload_torque", {{"F_i", "F"}}},
      {"fatigue_life_mean_stress_correction", {{"σ_f′", "sf"}, {"sf′", "sf"}}},
      {"propped_cantilever_udl", {{"δ_max", "max_deflection_mm"}, {"x", "x_max"}}},
      {"propped_cantilever_point_load", {{"δ_load", "deflection_at_load_mm"}}},
      {"sdof_natural_frequency", {{"T", "period"}, {"δ_st", "static_deflection_mm"}}},
      {"principal_stresses_2d", {{"R", "tau_max_inplane_MPa"}}},
      {"plane_stress_transformation", {{"τ_x′y′", "txy_t_MPa"}}},
      {"shaft_fatigue_safety_factor",
       {{"σ_a′", "sigma_a_vm_MPa"}, {"σ_m′", "sigma_m_vm_MPa"}, {"n", "n_fatigue"}}},
      {"helical_compression_spring", {{"δ", "deflection_mm"}, {"τ", "tau_Ks_MPa"}, {"C", "index"}}},
      {"eurocode_fatigue_damage", {{"sD", "delta_sigma_D"}, {"sL", "delta_sigma_L"}}},
      {"rotating_unbalance_response", {{"F_T", "F_transmitted"}}},
      {"spur_gear_contact_ratio", {{"m_c", "contact_ratio"}}},
  };
  return kNames;
}

// The value of a model symbol (an input, else an output) in SI; NaN without one.
using ModelValue = std::function<double(const std::string& symbol)>;

// Symbols a shown formula uses that are neither inputs nor outputs, as its capability's
// method defines them; and the standard gravity every formula writes g for.
const std::map<std::string, std::map<std::string, std::function<double(const ModelValue&)>>>& defined() {
  using Definition = std::function<double(const ModelValue&)>;
  static const Definition kRemainder = [](const ModelValue& v) { return v("L") - v("a"); };
  static const std::map<std::string, std::map<std::string, Definition>> kDefined = {
      {"", {{"g", [](const ModelValue&) { return 9.80665; }}}},
      {"simply_supported_beam_point_load", {{"b", kRemainder}}},
      {"fixed_fixed_beam_point_load", {{"b", kRemainder}}},
      {"shaft_critical_speed_single_disk", {{"b", kRemainder}}},
      {"propped_cantilever_point_load", {{"b", kRemainder}}},
      {"hollow_rectangular_section_properties",
       {{"b", [](const ModelValue& v) { return v("B") - 2 * v("t"); }},
        {"h", [](const ModelValue& v) { return v("H") - 2 * v("t"); }}}},
      {"bar_fixed_at_both_ends",
       {{"k_1", [](const ModelValue& v) { return v("A1") * v("E1") / v("L1"); }},
        {"k_2", [](const ModelValue& v) { return v("A2") * v("E2") / v("L2"); }}}},
      {"statically_indeterminate_shaft",
       {{"J_1", [](const ModelValue& v) { return kPi * std::pow(v("d1"), 4) / 32; }},
        {"J_2", [](const ModelValue& v) { return kPi * std::pow(v("d2"), 4) / 32; }}}},
      {"secant_column", {{"r", [](const ModelValue& v) { return std::sqrt(v("I") / v("A")); }}}},
      {"generalized_hookes_law", {{"G", [](const ModelValue& v) { return v("E") / (2 * (1 + v("nu"))); }}}},
      {"sn_fatigue_strength",
       {{"a", [](const ModelValue& v) { return std::pow(v("f") * v("Sut"), 2) / v("Se"); }},
        {"b", [](const ModelValue& v) { return -std::log10(v("f") * v("Sut") / v("Se")) / 3; }}}},
      {"fatigue_life_mean_stress_correction", {{"σ_max", [](const ModelValue& v) { return v("sa") + v("sm"); }}}},
      {"cantilever_point_load", {{"a", [](const ModelValue& v) { return v("L"); }}}},  // a load at the tip
      {"moment_of_a_force",
       {{"x_0", [](const ModelValue&) { return 0.0; }},
        {"y_0", [](const ModelValue&) { return 0.0; }},
        {"F", [](const ModelValue& v) { return std::hypot(v("Fx"), v("Fy")); }}}},
      {"forced_vibration_amplitude",
       {{"ζ", [](const ModelValue& v) { return v("c") / (2 * std::sqrt(v("k") * v("m"))); }}}},
  };
  return kDefined;
}

std::optional<double> plain_number(const std::string& text) {
  char* end = nullptr;
  const double x = std::strtod(text.c_str(), &end);
  if (text.empty() || end != text.c_str() + text.size() || !std::isfinite(x)) return std::nullopt;
  return x;
}

}  // namespace

bool same_value(double shown, double computed) {
  return std::fabs(shown - computed) <= 1e-7 * std::max(std::fabs(shown), std::fabs(computed)) + 1e-300;
}

std::string lines(const std::vector<std::string>& texts) {
  std::string all;
  for (const std::string& t : texts) all += "  " + t + "\n";
  return all;
}

Capability::Capability(std::string key, const CapData& cap, const mk::Procedure& proc)
    : key_(std::move(key)), cap_(cap) {
  for (const mk::InputSpec& in : proc.inputs) {
    const ExampleValue* given = example_value(cap, in.symbol);
    const std::optional<double> x = given ? plain_number(given->first) : std::nullopt;
    const bool named = in.kind == "number";
    if (x) inputs_[in.symbol] = *x * (named ? display_unit_factor(mk::stated_unit("", in.meaning)) : 1.0);
  }
  solve();
}

std::string Capability::model_symbol(const std::string& name, const std::vector<std::string>& symbols) const {
  if (const auto caps = written_as().find(key_); caps != written_as().end()) {
    if (const auto it = caps->second.find(name); it != caps->second.end()) {
      for (const std::string& s : symbols)
        if (s == it->second) return s;
    }
  }
  const std::set<std::string> spellings = tree_spellings(name);
  for (const std::string& s : symbols)
    if (spellings.count(model_spelling(s))) return s;
  return {};
}

std::vector<std::string> Capability::output_symbols() const {
  std::vector<std::string> symbols;
  for (const Output& o : cap_.outputs) symbols.push_back(o.symbol);
  return symbols;
}

std::optional<double> Capability::output(const std::string& symbol) const {
  const auto it = outputs_.find(symbol);
  return it == outputs_.end() ? std::nullopt : std::optional<double>(it->second);
}

std::optional<double> Capability::value_of(const std::string& name, const std::string& except) const {
  if (std::optional<double> x = given_or_computed(name, except)) return x;
  for (const std::string& owner : {key_, std::string()}) {
    const auto caps = defined().find(owner);
    if (caps == defined().end() || !caps->second.count(name)) continue;
    const double x = caps->second.at(name)([&](const std::string& symbol) {
      return given_or_computed(symbol, except).value_or(std::nan(""));
    });
    return std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
  }
  return std::nullopt;
}

std::optional<double> Capability::given_or_computed(const std::string& name, const std::string& except) const {
  std::vector<std::string> inputs;
  for (const auto& [symbol, x] : inputs_) inputs.push_back(symbol);
  if (const std::string in = model_symbol(name, inputs); !in.empty()) return inputs_.at(in);
  std::vector<std::string> others;
  for (const std::string& s : output_symbols())
    if (s != except && outputs_.count(s)) others.push_back(s);
  const std::string out = model_symbol(name, others);
  return out.empty() ? std::nullopt : output(out);
}

void Capability::solve() {
  Value inputs = Value::object();
  for (const auto& [symbol, value] : cap_.example) inputs.set(symbol, Value::string(value.first));
  Value request = Value::object();
  request.set("key", Value::string(key_));
  request.set("inputs", std::move(inputs));
  auto response = mk::json::parse(mk::solve_json(model(), mk::json::to_text(request)));
  const Value* values = response.ok() ? response->find("values") : nullptr;
  if (values == nullptr || !values->is_array()) return;  // no output is then checked
  for (const Value& triple : *values->as_array()) {
    const mk::json::Array& t = *triple.as_array();
    const std::optional<double> x = t[1].is_number() ? mk::json::finite_number(t[1]) : std::nullopt;
    if (!x) continue;
    const std::string& symbol = *t[0].as_string();
    const Output* shown = nullptr;
    for (const Output& o : cap_.outputs)
      if (o.symbol == symbol) shown = &o;
    const bool named = shown != nullptr && shown->unit.empty();
    outputs_[symbol] = *x * (named ? display_unit_factor(mk::stated_unit("", shown->meaning)) : 1.0);
  }
}

}  // namespace worked_example
