# Fails unless the symbols that LIBRARY leaves for the host to define are those that PAGE lists under "Imports", by
# their linkage names. Whatever a library that LIBRARY needs defines, the C and C++ runtimes and a sanitizer's among
# them, is left out, and so are weak references, which the loader may leave unbound.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/host_page.cmake)

# The dynamic symbols of a binary, without their versions: nm_symbols(<binary> <--defined-only|--undefined-only> <out>)
function(nm_symbols binary which result)
  execute_process(COMMAND ${NM} --dynamic ${which} ${binary} OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
  string(REGEX MATCHALL "[^\n]+" lines "${listing}")
  set(names)
  foreach(line IN LISTS lines)
    if(line MATCHES "^[0-9a-f ]* ([A-Za-z]) ([^@ ]+)")
      if(which STREQUAL "--defined-only" OR CMAKE_MATCH_1 STREQUAL "U")
        list(APPEND names ${CMAKE_MATCH_2})
      endif()
    endif()
  endforeach()
  set(${result} ${names} PARENT_SCOPE)
endfunction()

nm_symbols(${LIBRARY} --undefined-only imports)

execute_process(COMMAND ldd ${LIBRARY} OUTPUT_VARIABLE needed COMMAND_ERROR_IS_FATAL ANY)
string(REGEX MATCHALL "=> [^ ]+" needed "${needed}")
foreach(library IN LISTS needed)
  string(SUBSTRING "${library}" 3 -1 library)
  nm_symbols(${library} --defined-only defined)
  list(REMOVE_ITEM imports ${defined})
endforeach()
list(REMOVE_DUPLICATES imports)
list(SORT imports)

read_host_page_section(${PAGE} Imports section)
string(REGEX MATCH "\n```\n([^`]*)```" block "${section}")
string(REGEX MATCHALL "[^\n]+" published "${CMAKE_MATCH_1}")
list(SORT published)

if(NOT imports STREQUAL published)
  set(unpublished ${imports})
  list(REMOVE_ITEM unpublished ${published})
  set(unused ${published})
  list(REMOVE_ITEM unused ${imports})
  message(FATAL_ERROR "The imports of ${LIBRARY} are not those that ${PAGE} lists.\n"
                      "Imported, not listed: ${unpublished}\nListed, not imported: ${unused}")
endif()
message(STATUS "The library imports what the host page lists: ${imports}")
