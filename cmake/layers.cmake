# add_layer(NAME USES ...) builds src/NAME as a library.
#
# A layer is included through a folder that holds a link to that layer alone, so including a layer that is not listed
# under USES fails to build.
function(add_layer name)
    cmake_parse_arguments(arg "" "" USES ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS src/${name}/*.cpp)
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    # What differs between the desktop and the browser lives in folders of those names.
    if(EMSCRIPTEN)
        set(elsewhere desktop)
    else()
        set(elsewhere web)
    endif()
    foreach(source IN LISTS sources)
        file(RELATIVE_PATH relative ${PROJECT_SOURCE_DIR}/src ${source})
        if(relative MATCHES "/${elsewhere}/")
            list(REMOVE_ITEM sources ${source})
        endif()
    endforeach()

    set(door ${PROJECT_BINARY_DIR}/layers/${name})
    file(MAKE_DIRECTORY ${door})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${name} ${door}/${name} SYMBOLIC)

    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${door})
    target_link_libraries(${name} PUBLIC ${arg_USES})
    target_precompile_headers(${name} PRIVATE ${COMMON_HEADERS})
endfunction()
