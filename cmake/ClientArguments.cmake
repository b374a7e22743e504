# Stops configuring on words a call of the build vocabulary does not know: cmake_parse_arguments keeps them aside
# silently, so a misspelt keyword (AREA for AREAS) would drop what follows it without a word.
function(client_refuse_unknown_arguments function_name)
  if(ARGN)
    list(JOIN ARGN " " unknown)
    message(FATAL_ERROR "${function_name} does not know the argument(s) ${unknown}; see the keywords at the top of "
                        "cmake/ClientHelpers.cmake.")
  endif()
endfunction()
