# Packing source folders into signed packages (see docs/layouts.md).

set(BRINDLEMARK_SIGNING_KEY "" CACHE FILEPATH
    "The key, made by `packer keygen`, that signs the packages. When empty, the build makes one of its own.")
set(asset_cache "$ENV{BRINDLEMARK_ASSET_CACHE}")
if(NOT asset_cache)
    set(asset_cache ${PROJECT_SOURCE_DIR}/build/asset-cache)
endif()
set(BRINDLEMARK_ASSET_CACHE ${asset_cache} CACHE PATH
    "Where rasterised pictures and synthesised sounds are kept, for all presets")

set(signing_key ${BRINDLEMARK_SIGNING_KEY})
if(NOT signing_key)
    set(signing_key ${PROJECT_BINARY_DIR}/package.key)
    add_custom_command(OUTPUT ${signing_key}
        COMMAND test -e ${signing_key} || $<TARGET_FILE:packer> keygen ${signing_key}
        COMMENT "Making a signing key")
endif()

# Link package_key to include "generated/PackageKey.h", which holds the public key.
set(key_header ${PROJECT_BINARY_DIR}/generated/PackageKey.h)
add_custom_command(OUTPUT ${key_header}
    COMMAND ${CMAKE_COMMAND} -DPACKER=$<TARGET_FILE:packer> -DKEY=${signing_key} -DHEADER=${key_header}
            -P ${CMAKE_CURRENT_LIST_DIR}/WriteKeyHeader.cmake
    DEPENDS ${signing_key}
    VERBATIM)
add_custom_target(keys DEPENDS ${key_header})
add_library(package_key INTERFACE)
target_include_directories(package_key INTERFACE ${PROJECT_BINARY_DIR})
add_dependencies(package_key keys)

# brindlemark_package(<name> FOLDERS <folder>... [DESTINATION <folder>] [MODULE <target>] [TARGET <target>])
#
# Packs <DESTINATION>/<name>.pkg. FOLDERS are relative to the repository and DESTINATION to the build
# folder (packages by default). TARGET names the target that does it (<name>-package by default).
function(brindlemark_package name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "DESTINATION;MODULE;TARGET" FOLDERS)
    if(NOT arg_TARGET)
        set(arg_TARGET ${name}-package)
    endif()
    if(NOT arg_DESTINATION)
        set(arg_DESTINATION packages)
    endif()
    set(package ${PROJECT_BINARY_DIR}/${arg_DESTINATION}/${name}.pkg)
    if(arg_MODULE)
        set(module_option --module $<TARGET_FILE:${arg_MODULE}>)
    endif()

    set(files)
    foreach(folder IN LISTS arg_FOLDERS)
        set(root ${PROJECT_SOURCE_DIR}/${folder})
        file(GLOB_RECURSE found CONFIGURE_DEPENDS ${root}/*.xml ${root}/*.svg ${root}/*.po ${root}/*.sound)
        list(APPEND files ${found})
    endforeach()
    # Rewritten only when it differs, which is how a file that has gone brings a new package.
    set(listing ${CMAKE_CURRENT_BINARY_DIR}/${arg_TARGET}.files)
    file(CONFIGURE OUTPUT ${listing} CONTENT "@files@" @ONLY)

    add_custom_command(OUTPUT ${package}
        COMMAND packer pack --key ${signing_key} --output ${package} --cache ${BRINDLEMARK_ASSET_CACHE}
                ${module_option} ${arg_FOLDERS}
        DEPENDS packer ${arg_MODULE} ${files} ${listing} ${key_header}
        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
        COMMENT "Packing ${name}"
        VERBATIM)
    add_custom_target(${arg_TARGET} ALL DEPENDS ${package})
    add_dependencies(${arg_TARGET} keys)
endfunction()

# brindlemark_level(<number> FOLDER <folder> DESTINATION <folder> TARGET <target>)
#
# Builds the sources in FOLDER and the engine into a native module, and packs that with the folder's
# assets as NRandom_<number>.pkg.
function(brindlemark_level number)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER;DESTINATION;TARGET" "")
    brindlemark_sources(sources ${PROJECT_SOURCE_DIR}/${arg_FOLDER})
    set(module ${arg_TARGET}-module)
    brindlemark_module(${module} ${sources})
    target_link_libraries(${module} PRIVATE engine)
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
    target_link_options(${target} PRIVATE LINKER:--exclude-libs,ALL $<$<CONFIG:Release>:LINKER:--strip-all>)
endfunction()
