# Turns data files into a C++ source with one byte array per file, so the program
# needs no data file at run time.
set(ORVANEL_EMBED_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/embed_run.cmake)

# orvanel_embed(OUT_CPP SYMBOL FILES...) defines `extern const unsigned char SYMBOL[]`
# and `extern const unsigned long SYMBOL_size` holding the files concatenated, each
# followed by a newline.
function(orvanel_embed out_cpp symbol)
  # A list argument on a command line: "|" in place of ";", which a shell would split at.
  string(REPLACE ";" "|" files "${ARGN}")
  add_custom_command(
    OUTPUT ${out_cpp}
    COMMAND ${CMAKE_COMMAND} -DOUT=${out_cpp} -DSYMBOL=${symbol} "-DFILES=${files}"
            -P ${ORVANEL_EMBED_SCRIPT}
    DEPENDS ${ARGN} ${ORVANEL_EMBED_SCRIPT}
    COMMENT "Embedding ${symbol}"
    VERBATIM)
endfunction()
