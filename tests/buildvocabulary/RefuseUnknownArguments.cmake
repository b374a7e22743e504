# cmake "-DWORDS=<the call's words>" -P RefuseUnknownArguments.cmake: one call shaped like add_client_area's, which
# prints what it accepted or stops on a word it does not know.
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/ClientArguments.cmake)

function(sample_call)
  cmake_parse_arguments(ARG "" "NAME" "AREAS;SOURCES;DEPENDS;PRIVATE_DEPENDS;SEPARATE_UNITS" ${ARGN})
  client_refuse_unknown_arguments(sample_call ${ARG_UNPARSED_ARGUMENTS})
  message(STATUS "accepted NAME=${ARG_NAME} AREAS=${ARG_AREAS}")
endfunction()

separate_arguments(words UNIX_COMMAND "${WORDS}")
sample_call(${words})
