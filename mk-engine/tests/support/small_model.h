/*
 * Builds a model of four procedures in memory. Two helpers fill the scalar fields of an input and
 * a procedure; the model builder then sets the list fields each record needs and copies the
 * records into a model returned by value, so a test can change its own.
 */
#pragma once
// Small model records for the index, cache and search tests.
#include <string>
#include <vector>

#include "pack/model.h"

namespace mk::ask::testing {

// An input is required unless the caller says otherwise; a type can be given only after that flag,
// as for K below.
inline InputSpec input(std::string symbol, std::string kind, std::string meaning, bool required = true,
                       std::string type = "") {
  InputSpec in;
  in.symbol = std::move(symbol);
  in.kind = std::move(kind);
  in.meaning = std::move(meaning);
  in.required = required;
  in.type = std::move(type);
  return in;
}

inline Procedure procedure(std::string key, std::string name, std::string topic = "", std::string method = "") {
  Procedure p;
  p.key = std::move(key);
  p.name = std::move(name);
  p.topic = std::move(topic);
  p.method = std::move(method);
  return p;
}

// Three beam capabilities and a bolt one.
inline Model beams_model() {
  Model m;
  m.model = "small";
  m.version = "1";
  Procedure cpl = procedure("cantilever_point_load", "Cantilever with a point load", "beams/cantilevers",
                            "Tip deflection from the beam equation.");
  cpl.keywords = {"cantilever", "tip load", "value"};
  cpl.templates = {"Cantilever with end load: L = 2 m, P = 5 kN, E = 200 GPa, I = 8e-6 m^4"};
  cpl.questions = {"What is the deflection of a cantilever?"};
  // The four required inputs match the propped cantilever's, so inputs alone tell the two apart
  // only by the optional a.
  cpl.inputs = {input("L", "length", "span"), input("P", "force", "load"), input("E", "elastic_modulus", "modulus"),
                input("I", "second_moment_of_area", "second moment"), input("a", "length", "load position", false)};
  cpl.outputs = {OutputSpec{"delta", "length", "tip deflection", std::nullopt}};
  Procedure pcpl = procedure("propped_cantilever_point_load", "Propped cantilever with a point load",
                             "beams/cantilevers", "Reactions of a propped cantilever.");
  pcpl.inputs = {input("L", "length", "span"), input("P", "force", "load"), input("E", "elastic_modulus", "modulus"),
                 input("I", "second_moment_of_area", "second moment")};
  // The 200 x's put "deflection" at offset 201 of the method text, past its first 200 characters.
  Procedure udl = procedure("simply_supported_udl", "Simply supported beam with a uniform load", "beams",
                            std::string(200, 'x') + " deflection");
  udl.inputs = {input("w", "force_per_length", "load"), input("L", "length", "span")};
  Procedure bolt = procedure("bolt_preload_torque", "Bolt tightening torque and preload (T = K F d)", "",
                             "Torque from the nut factor.");
  // No other text in the model contains this word, so only this keyword can match it.
  bolt.keywords = {"thermal"};
  bolt.inputs = {input("d", "length", "diameter", false), input("K", "", "nut factor", false, "number")};
  // Copies the records, so edits to them must come before this; their positions run 0 to 3.
  m.procedures = {cpl, pcpl, udl, bolt};
  return m;
}

}  // namespace mk::ask::testing
