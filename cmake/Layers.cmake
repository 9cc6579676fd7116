# Libraries in layers. Each library is one folder; it names the libraries it
# builds on and sees only their headers: its include path holds a link to its
# own folder alone (under build/include/<library>/), so an include of a
# folder it does not build on fails to compile. Every declaration is also
# written to build/layers.tsv, which the layer check of the tests reads.
#
#   tarmacrush_library(<name> <folder>            # relative to this CMakeLists
#     [USES <libraries>...]      # the libraries below, whose headers it includes
#     [LINKS <targets>...]       # third-party libraries, visible to its users
#     [PRIVATE_LINKS <targets>...]  # third-party libraries used only inside
#     [HEADERS <prefixes>...])   # the third-party headers it alone may include
#   tarmacrush_layer_group(<name> USES <libraries>...)  # a name for several
#
# A folder without .cpp files gives a header-only library.
function(tarmacrush_library name folder)
  cmake_parse_arguments(PARSE_ARGV 2 arg "" "" "USES;LINKS;PRIVATE_LINKS;HEADERS;EXCLUDE")
  set(dir "${CMAKE_CURRENT_SOURCE_DIR}/${folder}")
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${dir}/*.cpp")
  foreach(excluded IN LISTS arg_EXCLUDE)
    list(REMOVE_ITEM sources "${dir}/${excluded}")
  endforeach()

  set(include_root "${CMAKE_BINARY_DIR}/include/${name}")
  cmake_path(GET folder PARENT_PATH parent)
  file(MAKE_DIRECTORY "${include_root}/${parent}")
  if(NOT EXISTS "${include_root}/${folder}")
    file(CREATE_LINK "${dir}" "${include_root}/${folder}" SYMBOLIC)
  endif()

  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC "${include_root}")
    target_link_libraries(${name} PUBLIC ${arg_USES} ${arg_LINKS} PRIVATE ${arg_PRIVATE_LINKS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE "${include_root}")
    target_link_libraries(${name} INTERFACE ${arg_USES} ${arg_LINKS} ${arg_PRIVATE_LINKS})
  endif()

  file(RELATIVE_PATH root "${CMAKE_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  string(JOIN "," uses ${arg_USES})
  string(JOIN "," headers ${arg_HEADERS})
  string(JOIN "," excluded ${arg_EXCLUDE})
  set_property(GLOBAL APPEND PROPERTY TARMACRUSH_LAYERS "${name}\t${root}\t${folder}\t${uses}\t${headers}\t${excluded}")
endfunction()

function(tarmacrush_layer_group name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES")
  add_library(${name} INTERFACE)
  target_link_libraries(${name} INTERFACE ${arg_USES})
  string(JOIN "," uses ${arg_USES})
  set_property(GLOBAL APPEND PROPERTY TARMACRUSH_LAYERS "${name}\t\t\t${uses}\t\t")
endfunction()

# Called once every library is declared.
function(tarmacrush_write_layers)
  get_property(lines GLOBAL PROPERTY TARMACRUSH_LAYERS)
  string(JOIN "\n" text "# library\troot\tfolder\tuses\theaders\texcluded files" ${lines})
  file(WRITE "${CMAKE_BINARY_DIR}/layers.tsv" "${text}\n")
endfunction()
