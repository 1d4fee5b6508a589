# Our libraries: each one owns a folder of the tree. The include check (cmake/check_includes.cmake) and
# the link-alone test (tests/layering) run for every library registered here, the same way.

# Registers `target` as owning `folder` (relative to the source root, e.g. "engine/ui"). DENY names
# folders its files may not include even when it links them (a game and engine/tree/); INNER names a
# subfolder that is a layer below the rest of the library (a game's framework/).
function(arcade_register_library target folder)
  cmake_parse_arguments(R "" "INNER" "DENY" ${ARGN})
  set_property(GLOBAL APPEND PROPERTY ARCADE_LIBRARIES ${target})
  set_property(GLOBAL PROPERTY ARCADE_FOLDER_${target} "${folder}")
  set_property(GLOBAL PROPERTY ARCADE_DENY_${target} "${R_DENY}")
  set_property(GLOBAL PROPERTY ARCADE_INNER_${target} "${R_INNER}")
endfunction()

# The names a uses file lists, one a line; blank lines and "#" comments are skipped. A missing file
# lists nothing. Editing or adding the file reconfigures the build.
function(arcade_read_uses file out)
  set(uses "")
  get_filename_component(dir "${file}" DIRECTORY)
  get_filename_component(name "${file}" NAME)
  # Globbed so that creating the file later reconfigures too.
  file(GLOB present CONFIGURE_DEPENDS "${dir}/${name}")
  if(present)
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${file}")
    file(STRINGS "${file}" lines)
    foreach(line ${lines})
      string(REGEX REPLACE "#.*" "" line "${line}")
      string(STRIP "${line}" line)
      if(line)
        list(APPEND uses ${line})
      endif()
    endforeach()
  endif()
  set(${out} ${uses} PARENT_SCOPE)
endfunction()

# A static library of every .cpp under `folder`, linked to LINK and to what `folder`/uses.txt names.
# Adding a file or a use needs no CMake edit. A folder of headers only gets an empty unit, so the
# library is still an archive that the checks can link.
function(arcade_folder_library target folder)
  cmake_parse_arguments(L "" "INNER" "LINK;DENY" ${ARGN})
  set(dir "${CMAKE_SOURCE_DIR}/${folder}")
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${dir}/*.cpp")
  if(NOT srcs)
    set(srcs "${CMAKE_BINARY_DIR}/headers_only/${target}.cpp")
    file(CONFIGURE OUTPUT "${srcs}" CONTENT "// ${folder} has headers only so far.\n")
  endif()
  add_library(${target} STATIC ${srcs})
  target_include_directories(${target} PUBLIC "${CMAKE_SOURCE_DIR}")
  arcade_read_uses("${dir}/uses.txt" uses)
  target_link_libraries(${target} PRIVATE arcade_warnings PUBLIC ${L_LINK} ${uses})
  arcade_register_library(${target} "${folder}" DENY ${L_DENY} INNER ${L_INNER})
endfunction()
