/*
 * Ties the one built-in model's id to its record getter and embedded pack text.
 */
#include "data/builtin_models.h"

#include "embed/embed.h"
#include "lib/model.h"

MK_EMBEDDED(mk_model_pack)

std::string_view mechanical_engineering_pack_text() { return mk_model_pack(); }

const BuiltinModel BUILTIN_MODELS[1] = {
    {"mechanical_engineering", me::get_model, mechanical_engineering_pack_text},
};
