/*
 * Expanding the macro declares two linker symbols that bound a block of bytes and defines an
 * inline function returning a view of it, without copying.
 */
#pragma once
// Bytes compiled into the program by mk_embed() in CMake.
#include <string_view>

#define MK_EMBEDDED(symbol)                                                  \
  extern "C" const char symbol##_begin[];                                    \
  extern "C" const char symbol##_end[];                                      \
  inline std::string_view symbol() {                                         \
    return std::string_view(symbol##_begin,                                  \
                            static_cast<std::size_t>(symbol##_end - symbol##_begin)); \
  }
