# Writes a program's man page from its --help and --version with help2man, compressed
# as Debian wants it. With SUBCOMMANDS set, every subcommand listed under "Subcommands:"
# in the help gets its own --help in a COMMANDS section, and so does each subcommand it
# lists in turn ("calc need").
# cmake -DHELP2MAN=... -DPROGRAM=... -DNAME=... -DSEE_ALSO=... -DOUTPUT=....1.gz
#       [-DSUBCOMMANDS=ON] -P man_page.cmake
set(include_file ${OUTPUT}.h2m)
set(text "")
if(SUBCOMMANDS)
  execute_process(COMMAND ${PROGRAM} --help OUTPUT_VARIABLE help COMMAND_ERROR_IS_FATAL ANY)
  # The names listed under "Subcommands:" in a help text.
  function(subcommand_names help out)
    set(names "")
    if(help MATCHES "\nSubcommands:\n")
      string(REGEX REPLACE ".*\nSubcommands:\n" "" listing "${help}")
      string(REGEX REPLACE "\n\n.*" "" listing "${listing}")
      string(REGEX MATCHALL "(^|\n)  [a-z][a-z0-9-]*" found "${listing}")
      foreach(n IN LISTS found)
        string(STRIP "${n}" n)
        list(APPEND names "${n}")
      endforeach()
    endif()
    set(${out} "${names}" PARENT_SCOPE)
  endfunction()
  subcommand_names("${help}" names)
  set(commands "")
  foreach(n IN LISTS names)
    list(APPEND commands "${n}")
    execute_process(COMMAND ${PROGRAM} ${n} --help OUTPUT_VARIABLE sub COMMAND_ERROR_IS_FATAL ANY)
    subcommand_names("${sub}" nested)
    foreach(m IN LISTS nested)
      list(APPEND commands "${n} ${m}")
    endforeach()
  endforeach()
  string(APPEND text "[COMMANDS]\n")
  foreach(c IN LISTS commands)
    separate_arguments(args UNIX_COMMAND "${c}")
    execute_process(COMMAND ${PROGRAM} ${args} --help OUTPUT_VARIABLE sub COMMAND_ERROR_IS_FATAL ANY)
    # Text in a no-fill block: backslashes and line-leading dots or quotes are roff's.
    string(REPLACE "\\" "\\e" sub "${sub}")
    string(REGEX REPLACE "(^|\n)([.'])" "\\1\\\\&\\2" sub "${sub}")
    string(APPEND text ".SS ${c}\n.nf\n${sub}.fi\n")
  endforeach()
endif()
string(APPEND text "[SEE ALSO]\n.BR ${SEE_ALSO} (1)\n")
file(WRITE ${include_file} "${text}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=minimal
          ${HELP2MAN} --no-info --section=1 --name=${NAME} --include=${include_file}
          --output=${OUTPUT}.tmp ${PROGRAM}
  COMMAND_ERROR_IS_FATAL ANY)
# No time stamp in the gzip header, so the package's bytes do not depend on the build time.
execute_process(COMMAND gzip -9nf ${OUTPUT}.tmp COMMAND_ERROR_IS_FATAL ANY)
file(RENAME ${OUTPUT}.tmp.gz ${OUTPUT})
