# boleia_library(<folder> [USES <folder>...]) makes a library of one folder of src/.
# The build fails if the folder includes a header of a folder that it does not use.
function(boleia_library name)
  cmake_parse_arguments(ARG "" "" USES ${ARGN})
  set(folder ${PROJECT_SOURCE_DIR}/src/${name})
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
  if(NOT files MATCHES "\\.cpp")
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARG_USES})
    return()
  endif()

  list(JOIN ARG_USES "|" uses)
  set(check ${PROJECT_SOURCE_DIR}/cmake/check_includes.cmake)
  add_custom_command(
    OUTPUT ${name}.checked
    COMMAND ${CMAKE_COMMAND} -DFOLDER=${folder} "-DALLOWED=${name}|${uses}" -P ${check}
    COMMAND ${CMAKE_COMMAND} -E touch ${name}.checked
    DEPENDS ${files} ${check}
    COMMENT "Checking what ${name} includes"
    VERBATIM)

  add_library(${name} STATIC ${files} ${name}.checked)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES})
  if(ARG_USES)
    boleia_share_precompiled(${name})
  endif()
endfunction()
