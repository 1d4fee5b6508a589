# The include check of every registered library, set up once all targets exist: what a library may
# include is its own folder and the folders of our libraries it links, directly or through others,
# less what it is denied. The rules go to a file per library that cmake/check_includes.cmake reads
# when the library's files change; a library is built only after its check passed.

# Our libraries reached from the link items `links`, by their public links.
function(arcade_linked_libraries out)
  get_property(ours GLOBAL PROPERTY ARCADE_LIBRARIES)
  set(seen "")
  set(queue ${ARGN})
  while(queue)
    list(POP_FRONT queue item)
    # Generator expressions ($<LINK_ONLY:...>) are private links of a dependency: not for including.
    if(NOT TARGET "${item}" OR item IN_LIST seen)
      continue()
    endif()
    list(APPEND seen "${item}")
    get_target_property(next "${item}" INTERFACE_LINK_LIBRARIES)
    if(next)
      list(APPEND queue ${next})
    endif()
  endwhile()
  set(linked "")
  foreach(item ${seen})
    if(item IN_LIST ours)
      list(APPEND linked ${item})
    endif()
  endforeach()
  set(${out} ${linked} PARENT_SCOPE)
endfunction()

# Writes the rules of library `name`, which owns `folder` and links `LINKS`, to `file`.
function(arcade_write_include_rules name folder file)
  cmake_parse_arguments(W "" "INNER" "LINKS;DENY" ${ARGN})
  arcade_linked_libraries(linked ${W_LINKS})
  if(name IN_LIST linked)
    message(FATAL_ERROR "${name} links itself through the libraries it uses: ${linked}")
  endif()
  set(allowed "")
  foreach(lib ${linked})
    get_property(lib_folder GLOBAL PROPERTY ARCADE_FOLDER_${lib})
    list(APPEND allowed "${lib_folder}/")
  endforeach()
  set(deny "")
  foreach(d ${W_DENY})
    list(APPEND deny "${d}/")
  endforeach()
  set(inner "")
  if(W_INNER)
    set(inner "${W_INNER}/")
  endif()
  file(CONFIGURE OUTPUT "${file}" CONTENT
"set(LIBRARY \"${name}\")
set(OWN \"${folder}/\")
set(ALLOWED \"${allowed}\")
set(DENIED \"${deny}\")
set(INNER \"${inner}\")
")
endfunction()

# Adds the check of every registered library: its build waits for it.
function(arcade_check_includes)
  get_property(libraries GLOBAL PROPERTY ARCADE_LIBRARIES)
  set(script "${CMAKE_SOURCE_DIR}/cmake/check_includes.cmake")
  foreach(lib ${libraries})
    get_property(folder GLOBAL PROPERTY ARCADE_FOLDER_${lib})
    get_property(deny GLOBAL PROPERTY ARCADE_DENY_${lib})
    get_property(inner GLOBAL PROPERTY ARCADE_INNER_${lib})
    get_target_property(links ${lib} LINK_LIBRARIES)
    get_target_property(type ${lib} TYPE)
    set(rules "${CMAKE_BINARY_DIR}/include_rules/${lib}.cmake")
    arcade_write_include_rules(${lib} "${folder}" "${rules}" LINKS ${links} DENY ${deny} INNER ${inner})
    file(GLOB_RECURSE files CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp"
                                              "${CMAKE_SOURCE_DIR}/${folder}/*.h")
    set(stamp "${CMAKE_BINARY_DIR}/include_rules/${lib}.stamp")
    add_custom_command(
      OUTPUT "${stamp}"
      COMMAND ${CMAKE_COMMAND} -DRULES=${rules} -DFOLDER=${CMAKE_SOURCE_DIR}/${folder} -DSTAMP=${stamp}
              -P "${script}"
      DEPENDS ${files} "${rules}" "${script}"
      COMMENT "Checking what ${lib} includes")
    add_custom_target(${lib}_includes DEPENDS "${stamp}")
    add_dependencies(${lib} ${lib}_includes)
  endforeach()
endfunction()
