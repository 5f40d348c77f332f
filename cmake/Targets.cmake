# What all targets of this project have in common.

# Lists the files below the current folder that match, relative to it.
function(qarn_glob result)
    file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" ${ARGN})
    set(${result} ${files} PARENT_SCOPE)
endfunction()

# Language and warnings. A host that embeds the project with add_subdirectory keeps its own warnings.
function(qarn_configure target)
    target_compile_features(${target} PUBLIC cxx_std_20)
    set_target_properties(${target} PROPERTIES CXX_EXTENSIONS OFF COMPILE_WARNING_AS_ERROR ${QARN_WARNINGS_AS_ERRORS})
    if(MSVC)
        target_compile_options(${target} PUBLIC /utf-8 /wd4251 /wd4275)
    elseif(QARNModel_IS_TOP_LEVEL)
        target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wold-style-cast)
    endif()
endfunction()

# A shared library with its public headers in include/ and its private ones in src/ of the current folder.
function(qarn_add_library target)
    add_library(${target} SHARED)
    add_library(QARNModel::${target} ALIAS ${target})
    qarn_configure(${target})
    target_include_directories(${target}
        PUBLIC $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include> $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
        PRIVATE src)
    set_target_properties(${target} PROPERTIES CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
    if(WIN32)
        # The log finds the library by its module name, which has no "lib" in front.
        set_target_properties(${target} PROPERTIES PREFIX "")
    else()
        set(exports "${QARNModel_SOURCE_DIR}/cmake/exports.map")
        set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN" LINK_DEPENDS "${exports}")
        target_link_options(${target} PRIVATE "LINKER:--version-script=${exports}")
    endif()
    install(TARGETS ${target} EXPORT QARNModelTargets)
    install(DIRECTORY include/ TYPE INCLUDE)
endfunction()

function(qarn_add_program target)
    add_executable(${target} ${ARGN})
    qarn_configure(${target})
endfunction()
