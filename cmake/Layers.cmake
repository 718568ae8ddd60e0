# A target is made of every source in its folders, so a new file needs no change to the build.

# brindlemark_sources(<variable> <folder>... [EXCEPT <sub-folder name>...])
function(brindlemark_sources variable)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" EXCEPT)
    set(sources)
    foreach(folder IN LISTS arg_UNPARSED_ARGUMENTS)
        cmake_path(ABSOLUTE_PATH folder NORMALIZE)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
        list(APPEND sources ${found})
    endforeach()
    foreach(excluded IN LISTS arg_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "(^|/)${excluded}/")
    endforeach()
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# brindlemark_layer(<target> STATIC|SHARED <folder>... [EXCEPT <sub-folder name>...])
function(brindlemark_layer target kind)
    brindlemark_sources(sources ${ARGN})
    add_library(${target} ${kind} ${sources})
endfunction()

# brindlemark_subfolders(<variable> <pattern>): the names of the current folder's matching sub-folders.
function(brindlemark_subfolders variable pattern)
    file(GLOB entries CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${pattern})
    list(FILTER entries EXCLUDE REGEX "\\.")
    set(${variable} ${entries} PARENT_SCOPE)
endfunction()

# For number crunching that the build itself waits for, whatever the preset.
function(brindlemark_optimise target)
    target_compile_options(${target} PRIVATE -O2)
endfunction()
