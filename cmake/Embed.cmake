# mk_embed(<target> <symbol> <file>)
# Compiles <file> into <target> as read-only bytes. C++ reaches them through
# MK_EMBEDDED(<symbol>) from "embed/embed.h", which gives a std::string_view.
function(mk_embed target symbol file)
  get_filename_component(path "${file}" ABSOLUTE)
  set(asm "${CMAKE_CURRENT_BINARY_DIR}/embed/${symbol}.S")
  file(CONFIGURE OUTPUT "${asm}" CONTENT
"    .section .rodata
    .balign 16
    .global @symbol@_begin
@symbol@_begin:
    .incbin \"@path@\"
    .global @symbol@_end
@symbol@_end:
    .byte 0
    .section .note.GNU-stack,\"\",@progbits
" @ONLY)
  set_source_files_properties("${asm}" PROPERTIES OBJECT_DEPENDS "${path}")
  target_sources(${target} PRIVATE "${asm}")
endfunction()
