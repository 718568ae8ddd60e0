# Language, warnings, sanitizers, and where the results go.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
set(CMAKE_LINK_DEPENDS_NO_SHARED ON)
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Programs, the platform library and packages/ lie side by side, so the folder can be moved as a whole.
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
set(CMAKE_BUILD_RPATH_USE_ORIGIN ON)

include_directories(${PROJECT_SOURCE_DIR})
add_compile_options(-Wall -Wextra -Wshadow -Wno-missing-field-initializers -Werror)

# GCC 12 reports overlapping copies inside std::string's own operator+ when it optimises (GCC bug 105651).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
endif()

option(BRINDLEMARK_SANITIZE "Build with the address and undefined-behaviour sanitizers" OFF)
if(BRINDLEMARK_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)

    add_library(leak_suppressions INTERFACE)
    target_sources(leak_suppressions INTERFACE
        $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${CMAKE_CURRENT_LIST_DIR}/LeakSuppressions.cpp>)
    link_libraries(leak_suppressions)
endif()

option(BRINDLEMARK_FUZZ "Build the fuzzer, and everything else with the coverage that guides it" OFF)
if(BRINDLEMARK_FUZZ)
    # Clang builds seldom, so a warning that only it gives must not stop a long run.
    add_compile_options(-fsanitize=fuzzer-no-link -D_GLIBCXX_ASSERTIONS -Wno-error)
endif()

# A library must name all that it links to. Clang, though, leaves the sanitizers' runtime to the program.
if(NOT (BRINDLEMARK_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "Clang"))
    add_link_options(LINKER:--no-undefined)
endif()

find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${CCACHE_PROGRAM})
endif()

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
    add_link_options(-fuse-ld=mold)
endif()
