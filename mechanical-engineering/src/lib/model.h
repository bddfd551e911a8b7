// The mechanical engineering model as the engine sees it: one process-wide record read
// from the built-in distribution text, completed with the native entry point.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "pack/model.h"

namespace me {

// The program's one fatal failure: its own bundled data does not read. Thrown on the
// thread that first asks for the model; every thread the program starts catches it at
// its entry.
struct FatalError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The model record, built on first use; shared and read-only until the process ends.
const mk::Model& get_model();
// Makes sure the record is built; after that it returns at once.
void ensure_model();

// Reads a distribution text into a record with the native entry point set; a text the
// loader refuses is a FatalError "the bundled model data is valid: " with the loader's
// error quoted. The accessors call it once, on the built-in text.
mk::Model load_model_record(std::string_view distribution_text);

// How many times the distribution text has been read in this process.
int model_load_count();

}  // namespace me
