# add_layer(SOURCES <file>... [USES <layer>...])
#
# Makes the current folder of src/ a layer: an object library named for the folder (kiv/memory gives kiv_memory).
# Whatever links a layer receives its objects and those of all the layers beneath it, so data that is built at load is
# never dropped for want of a reference. The build fails when a file includes a layer that its own does not stand on.
function(add_layer)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "" "SOURCES;USES")
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" layer ${folder})

  add_library(${layer} OBJECT ${arg_SOURCES})
  target_sources(${layer} INTERFACE $<TARGET_OBJECTS:${layer}>)
  target_include_directories(${layer} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${layer} PUBLIC ${arg_USES})

  set(visible ${folder})
  foreach(used IN LISTS arg_USES)
    get_target_property(beneath ${used} VISIBLE_LAYERS)
    list(APPEND visible ${beneath})
  endforeach()
  list(REMOVE_DUPLICATES visible)
  set_target_properties(${layer} PROPERTIES VISIBLE_LAYERS "${visible}")

  file(GLOB_RECURSE files CONFIGURE_DEPENDS *.h *.cpp)
  set(check ${PROJECT_SOURCE_DIR}/cmake/check_layering.cmake)
  add_custom_command(
    OUTPUT layering.stamp
    COMMAND ${CMAKE_COMMAND} -DROOT=${PROJECT_SOURCE_DIR}/src -DLAYER=${folder} "-DVISIBLE=${visible}" -P ${check}
    COMMAND ${CMAKE_COMMAND} -E touch layering.stamp
    DEPENDS ${files} ${check}
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)
  target_sources(${layer} PRIVATE layering.stamp)
endfunction()

# Gives a binary that holds a copy of the runtime the name that its errors answer for "$module".
function(name_module target)
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/common/module_name.cpp)
  target_compile_definitions(${target} PRIVATE BUILD_MODULE_NAME="${target}_lnx64_${BUILD_NUMBER}")
endfunction()

# add_host_executable(<name> <source>...)
#
# A program that can load the library: it holds the stand-in host and exports what the library imports.
function(add_host_executable name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE host)
  set_target_properties(${name} PROPERTIES ENABLE_EXPORTS ON)
  name_module(${name})
endfunction()
