# The floors of the program, each a static library that sees only the floors below it. A floor's
# headers are reached as "FOLDER/name.h" through an include root of its own in the build tree,
# which holds links to its folders and nothing else: an include that runs up a floor, to a
# folder that the floor does not link, finds no such file. Each floor's main.cpp belongs to the
# executable of that name, not to its library.
set(FLOOR_ROOTS ${CMAKE_BINARY_DIR}/floors)

# varnelo_floor(TARGET FOLDERS folder... [LINKS target...] [PRIVATE_LINKS target...])
function(varnelo_floor target)
  cmake_parse_arguments(FLOOR "" "" "FOLDERS;LINKS;PRIVATE_LINKS" ${ARGN})
  set(root ${FLOOR_ROOTS}/${target})
  set(sources)
  foreach(folder IN LISTS FLOOR_FOLDERS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
    list(APPEND sources ${found})
    cmake_path(GET folder PARENT_PATH parent)
    file(MAKE_DIRECTORY ${root}/${parent})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${root})
  target_link_libraries(${target} PUBLIC ${FLOOR_LINKS} PRIVATE ${FLOOR_PRIVATE_LINKS})
endfunction()

# The platform: the formats and rules, which need no library beyond the C++ and POSIX ones,
# then the system services, whose libraries stay their own. A file standing in src/platform
# itself would be on neither floor and built by no target.
file(GLOB UNPLACED_PLATFORM_FILES CONFIGURE_DEPENDS
  ${CMAKE_SOURCE_DIR}/src/platform/*.cpp ${CMAKE_SOURCE_DIR}/src/platform/*.h)
if(UNPLACED_PLATFORM_FILES)
  message(FATAL_ERROR "Move these to src/platform/formats or src/platform/system: "
                      "${UNPLACED_PLATFORM_FILES}")
endif()
varnelo_floor(varnelo_formats FOLDERS platform/formats)
varnelo_floor(varnelo_system FOLDERS platform/system
  LINKS varnelo_formats
  PRIVATE_LINKS X11::X11 ${CMAKE_DL_LIBS} PNG::PNG GIF::GIF)
# SDL and libxdo are loaded at run time, at the first sound played (sdl_audio.cpp) and the first
# send: their headers only. The X library is one that Qt's GUI library loads in every run anyway.
target_include_directories(varnelo_system PRIVATE ${SDL2_INCLUDE_DIRS} ${XDO_INCLUDE_DIR})

varnelo_floor(varnelo_forms FOLDERS forms LINKS varnelo_system varnelo_formats)
target_sources(varnelo_forms PRIVATE ${BUNDLED_SOURCE})
add_dependencies(varnelo_forms varnelo_resources)

# The program: what its parts share, then the parts.
varnelo_floor(varnelo_program_base FOLDERS program
  LINKS varnelo_forms varnelo_system varnelo_formats)
varnelo_floor(varnelo_program FOLDERS shell browser zoom settings sound
  LINKS varnelo_program_base varnelo_forms varnelo_system varnelo_formats)

# The Qt side, in rooms of its own: the services backed by Qt and, beside them, the view of the
# forms, which sees neither the services nor any part of the program: what it needs of the
# program, the program declares to the forms runtime. The app
# wires a run of the program and is the only Qt room that links the program's floors; the
# scripted input, beside it, the only one that uses Qt's private API: it enters where the
# window system's input does (Debian qt6-base-private-dev).
# Below both the services and the view, the Qt forms of the platform's pictures.
varnelo_floor(varnelo_qt_images FOLDERS qt/images LINKS varnelo_formats Qt6::Gui)
set(QT_FLOOR_BASE varnelo_qt_images varnelo_forms varnelo_system varnelo_formats Qt6::Widgets)
varnelo_floor(varnelo_qt_services FOLDERS qt/services LINKS ${QT_FLOOR_BASE})
# The view reads the X display's window manager through Qt's own connection (Xlib).
varnelo_floor(varnelo_qt_view FOLDERS qt/view LINKS ${QT_FLOOR_BASE} PRIVATE_LINKS X11::X11)
set_target_properties(varnelo_qt_view PROPERTIES AUTOMOC ON)
varnelo_floor(varnelo_qt_app FOLDERS qt/app
  LINKS varnelo_program varnelo_program_base varnelo_qt_view varnelo_qt_services ${QT_FLOOR_BASE})
varnelo_floor(varnelo_qt_input FOLDERS qt/input
  LINKS varnelo_qt_view varnelo_qt_services ${QT_FLOOR_BASE}
  PRIVATE_LINKS Qt6::GuiPrivate)

varnelo_floor(varnelo_script FOLDERS script LINKS varnelo_qt_app varnelo_qt_input)

add_executable(varnelo src/qt/app/main.cpp)
target_link_libraries(varnelo PRIVATE varnelo_qt_app)
add_executable(varnelo-script src/script/main.cpp)
target_link_libraries(varnelo-script PRIVATE varnelo_script)
# The thumbnailer that file managers start for icon files: the platform floors and libpng, no
# Qt. Its start-up is most of what a thumbnail costs, so it loads only the libraries it calls
# (not the X library that the system floor links) and carries the C++ runtime's code in itself,
# which is quicker than loading and relocating the runtime's library in each run.
varnelo_floor(varnelo_thumbnail FOLDERS thumbnailer LINKS varnelo_system varnelo_formats)
add_executable(varnelo-thumbnailer src/thumbnailer/main.cpp)
target_link_libraries(varnelo-thumbnailer PRIVATE varnelo_thumbnail)
target_link_options(varnelo-thumbnailer PRIVATE LINKER:--as-needed -static-libstdc++ -static-libgcc)
# Tumbler's plugin for icon files, which runs that thumbnailer by its installed entry. It takes
# tumbler's libraries from the tumbler that loads it, so that the package depends on no tumbler.
varnelo_floor(varnelo_tumbler_plugin FOLDERS tumbler_plugin)
target_include_directories(varnelo_tumbler_plugin SYSTEM PUBLIC ${TUMBLER_INCLUDE_DIRS})
target_compile_options(varnelo_tumbler_plugin PUBLIC ${TUMBLER_CFLAGS_OTHER})
set_target_properties(varnelo_tumbler_plugin PROPERTIES POSITION_INDEPENDENT_CODE ON)
add_library(tumbler-varnelo-thumbnailer MODULE src/tumbler_plugin/main.cpp)
target_link_libraries(tumbler-varnelo-thumbnailer PRIVATE varnelo_tumbler_plugin)
set_target_properties(tumbler-varnelo-thumbnailer PROPERTIES PREFIX "" CXX_VISIBILITY_PRESET hidden)
