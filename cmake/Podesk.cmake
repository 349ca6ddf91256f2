# Faster tools are used where they happen to be installed; the build needs neither.
find_program(CCACHE ccache)
if(CCACHE)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
                                  CCACHE_NOHASHDIR=1 ${CCACHE})
endif()
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

# Makes the library podesk_<last name of folder> from every source in and below the folder.
# USES names the project's libraries that it may include, EXTERNAL what only its sources see.
function(podesk_library folder)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "USES;EXTERNAL")
  cmake_path(GET folder FILENAME name)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
  list(TRANSFORM arg_USES PREPEND podesk_)
  add_library(podesk_${name} STATIC ${sources})
  target_include_directories(podesk_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(podesk_${name} PUBLIC ${arg_USES} PRIVATE ${arg_EXTERNAL})
endfunction()

# Compiles the text files below data/ into the target; suite/embedded_files.h finds them.
function(podesk_embed_data target)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/data/*)
  set(script ${PROJECT_SOURCE_DIR}/cmake/EmbedData.cmake)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/embedded_data.cpp)
  add_custom_command(
    OUTPUT ${source}
    COMMAND ${CMAKE_COMMAND} -DDATA=${PROJECT_SOURCE_DIR}/data -DOUTPUT=${source} -P ${script}
    DEPENDS ${files} ${script})
  target_sources(${target} PRIVATE ${source})
endfunction()
