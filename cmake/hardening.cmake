# Debian's hardening flags, as dpkg-buildflags gives them to every package it builds: fortified
# libc calls, the stack protector, format checks, and a read-only relocation table bound at
# start (relro, bindnow). Optimisation and debug information stay the build type's, so only
# the hardening flags are taken. Off for the fuzz build, whose sanitizers do their own checks.
option(ORVANEL_HARDENING "Build with Debian's hardening flags (dpkg-buildflags)" ON)
find_program(DPKG_BUILDFLAGS dpkg-buildflags)
if(NOT ORVANEL_HARDENING OR ORVANEL_FUZZ)
  return()
endif()
if(NOT DPKG_BUILDFLAGS)
  message(WARNING "dpkg-buildflags not found: built without the hardening flags")
  return()
endif()

function(orvanel_buildflags kind out)
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all ${DPKG_BUILDFLAGS}
            --get ${kind}
    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  separate_arguments(flags UNIX_COMMAND "${flags}")
  list(FILTER flags EXCLUDE REGEX "^(-g.*|-O.*|-ffile-prefix-map=.*)$")
  set(${out} "${flags}" PARENT_SCOPE)
endfunction()

orvanel_buildflags(CPPFLAGS cppflags)
orvanel_buildflags(CXXFLAGS cxxflags)
orvanel_buildflags(LDFLAGS ldflags)
# glibc's fortified calls need the optimiser; an unoptimised build would only warn in every file.
list(TRANSFORM cppflags REPLACE "^(-D_FORTIFY_SOURCE=.*)$" "$<$<NOT:$<CONFIG:Debug>>:\\1>")
add_compile_options(${cppflags} ${cxxflags})
add_link_options(${ldflags})
message(STATUS "Hardening flags: ${cppflags} ${cxxflags} ${ldflags}")
