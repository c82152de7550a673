# The web build: `emcmake cmake -B build-web -DMOXALAND_WEB_DEPS=$(tools/web/dependencies.sh)`.
#
# The libraries are those that tools/web/dependencies.sh builds from Debian's sources into the user's cache, and
# nothing of the host's is searched: its libraries are built for another machine. OpenAL is emscripten's own.

set(MOXALAND_WEB_DEPS "" CACHE PATH "The folder of the web build's libraries, which tools/web/dependencies.sh prints")
if(NOT EXISTS "${MOXALAND_WEB_DEPS}/complete")
    message(FATAL_ERROR "The web build needs its libraries: configure it with "
        "-DMOXALAND_WEB_DEPS=$(tools/web/dependencies.sh), which builds them first if they are missing.")
endif()

list(PREPEND CMAKE_PREFIX_PATH ${MOXALAND_WEB_DEPS})
list(PREPEND CMAKE_FIND_ROOT_PATH ${MOXALAND_WEB_DEPS})
set(ENV{PKG_CONFIG_LIBDIR} "${MOXALAND_WEB_DEPS}/lib/pkgconfig:${MOXALAND_WEB_DEPS}/share/pkgconfig")
unset(ENV{PKG_CONFIG_PATH})

# The game throws and catches; without these emscripten aborts at the first throw.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# SDL 2 comes from the folder above, so emscripten's own SDL 1 stays out: its headers, which it would otherwise put
# ahead of those of SDL 2, and its JavaScript.
add_compile_options(-sUSE_SDL=0)
add_link_options(-sUSE_SDL=0)

# Emscripten's optimiser needs Debian's acorn, which a node that is not Debian's does not look for.
if(EXISTS /usr/share/nodejs/acorn)
    set(CMAKE_CXX_LINKER_LAUNCHER env "NODE_PATH=/usr/share/nodejs:$ENV{NODE_PATH}")
endif()
