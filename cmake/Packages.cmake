# Packing source folders into signed packages (see docs/layouts.md).

# brindlemark_package(<name> FOLDERS <folder>... [DESTINATION <folder>] [MODULE <target>] [TARGET <target>])
#
# Packs <DESTINATION>/<name>.pkg. FOLDERS are relative to the repository and DESTINATION to the build
# folder (packages by default). TARGET names the target that does it (<name>-package by default).
function(brindlemark_package name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTINATION;MODULE;TARGET" FOLDERS)
    if(NOT arg_TARGET)
        set(arg_TARGET ${name}-package)
    endif()
    add_custom_target(${arg_TARGET} ALL)
endfunction()

# brindlemark_level(<number> FOLDER <folder> DESTINATION <folder> TARGET <target>)
#
# Builds the sources in FOLDER and the engine into a native module, and packs that with the folder's
# assets as NRandom_<number>.pkg.
function(brindlemark_level number)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;DESTINATION;TARGET" "")
    brindlemark_sources(sources ${PROJECT_SOURCE_DIR}/${arg_FOLDER})
    if(sources)
        set(module ${arg_TARGET}-module)
        brindlemark_module(${module} ${sources})
        target_link_libraries(${module} PRIVATE engine)
    endif()
    brindlemark_package(NRandom_${number}
        FOLDERS assets/kit assets/play ${arg_FOLDER}
        DESTINATION ${arg_DESTINATION} MODULE ${module} TARGET ${arg_TARGET})
endfunction()

# brindlemark_module(<target> <source>...): native code for a package. It exports only what it marks.
function(brindlemark_module target)
    add_library(${target} MODULE ${ARGN})
    set_target_properties(${target} PROPERTIES
        CXX_VISIBILITY_PRESET hidden
        VISIBILITY_INLINES_HIDDEN ON
        SKIP_BUILD_RPATH ON
        LIBRARY_OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR})
    target_link_options(${target} PRIVATE
        LINKER:--no-undefined LINKER:--exclude-libs,ALL $<$<CONFIG:Release>:LINKER:--strip-all>)
endfunction()
