# The install and the Debian package.
#
#   cmake --install BUILD [--prefix PREFIX]   (PREFIX defaults to /usr/local)
#   cpack --config BUILD/CPackConfig.cmake    (zan_VERSION_ARCH.deb, installing into /usr)
#
# The program and its companions live together in PREFIX/lib/zan, as they lie together in the
# build folder: the program finds each companion beside its own executable (the folder of
# /proc/self/exe), so no path is built into it. PREFIX/bin/zan30e is a symbolic link to the
# program there. Beside them: the desktop entry with the program's icon in two sizes, and the
# manual page.

set(ZAN_VERSION 3.0.0)
set(ZAN_COMPANIONS lib/zan)
include(GNUInstallDirs)

target_compile_definitions(zanhost PRIVATE ZAN_VERSION="${ZAN_VERSION}")

# What the install holds, built without the tests: cmake --build BUILD --target zan_programs.
add_custom_target(zan_programs)
add_dependencies(zan_programs zan30e zanbmp)

install(TARGETS zan30e RUNTIME DESTINATION ${ZAN_COMPANIONS})
install(TARGETS zanbmp LIBRARY DESTINATION ${ZAN_COMPANIONS})
install(CODE "
  set(bin \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  file(MAKE_DIRECTORY \"\${bin}\")
  file(CREATE_LINK ../${ZAN_COMPANIONS}/zan30e \"\${bin}/zan30e\" SYMBOLIC)
  message(STATUS \"Installing: \${bin}/zan30e -> ../${ZAN_COMPANIONS}/zan30e\")")

# A companion program or file built by a target of its own joins the program's folder with one
# line below when that target exists: zan_install_companion(TARGET [FILE built-file]).
function(zan_install_companion target)
  cmake_parse_arguments(COMPANION "" "FILE" "" ${ARGN})
  if(NOT TARGET ${target})
    return()
  endif()
  add_dependencies(zan_programs ${target})
  if(COMPANION_FILE)
    install(FILES ${COMPANION_FILE} DESTINATION ${ZAN_COMPANIONS})
  else()
    install(TARGETS ${target} RUNTIME DESTINATION ${ZAN_COMPANIONS})
  endif()
endfunction()
zan_install_companion(zanhelp)                                   # the help viewer
zan_install_companion(notiz)                                     # the viewer and editor
zan_install_companion(zanhelpfile FILE ${CMAKE_BINARY_DIR}/ZAN.HLP)   # the help file
zan_install_companion(sample_floppy FILE ${CMAKE_BINARY_DIR}/sample_floppy.img)  # drive A of a first start

# The icon theme's pictures of the frame's icon 2, drawn from its art at 32 and 64 pixels.
add_executable(iconpng ${CMAKE_SOURCE_DIR}/buildtools/iconpng.cpp)
target_compile_options(iconpng PRIVATE ${ZAN_WARNINGS})
target_link_libraries(iconpng PRIVATE zan_artformat PNG::PNG)
set(ZAN_ICON_ART ${CMAKE_SOURCE_DIR}/resources/art/icons.art)
set(ZAN_ICONS)
foreach(size 32 64)
  set(icon ${CMAKE_BINARY_DIR}/icons/${size}/zan.png)
  add_custom_command(OUTPUT ${icon}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}
    COMMAND iconpng ${ZAN_ICON_ART} 2 ${size} ${icon}
    DEPENDS iconpng ${ZAN_ICON_ART}
    COMMENT "Drawing the program's icon at ${size} pixels"
    VERBATIM)
  list(APPEND ZAN_ICONS ${icon})
  install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
add_custom_target(zan_icons ALL DEPENDS ${ZAN_ICONS})
add_dependencies(zan_programs zan_icons)

install(FILES ${CMAKE_SOURCE_DIR}/doc/zan.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/doc/zan30e.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zan)
set(CPACK_PACKAGE_VERSION ${ZAN_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_CONTACT "ZAN developers <zan@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "File manager with the look and the working of a Windows 3.x MDI application")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "dosbox, xdg-utils")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)

# The installed program, started from outside the build folder, and the package.
add_test(NAME Install.TheInstalledProgramStartsFromItsOwnFolder
  COMMAND ${CMAKE_SOURCE_DIR}/scripts/install_test ${CMAKE_BINARY_DIR} ${ZAN_VERSION})
