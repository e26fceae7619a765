# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package of everything packaging/CMakeLists.txt installs:
# `cmake --build build --target deb` (or `make package`) writes
# tdl_<version>_<arch>.deb into TDL_PACKAGE_DIR.
set(TDL_PACKAGE_DIR ${PROJECT_SOURCE_DIR} CACHE PATH "Where the built .deb goes")

execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE TDL_DEB_ARCH
                OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE dpkg_result)
if(NOT dpkg_result EQUAL 0 OR TDL_DEB_ARCH STREQUAL "")
  set(TDL_DEB_ARCH unknown)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tdl)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The TDL developers")
set(CPACK_PACKAGE_CONTACT "${TDL_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "desktop companion of the Tovrin GPS flight instrument")
# Install into the staging folder under DESTDIR with the real prefix, so that
# install-time decisions (the udev rules folder) see /usr.
set(CPACK_SET_DESTDIR ON)
set(CPACK_INSTALL_PREFIX /usr)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# The package carries the Debian changelog besides everything a plain install has.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
                                 "${CMAKE_BINARY_DIR};${PROJECT_NAME};debian;/")
set(CPACK_PACKAGE_FILE_NAME tdl_${PROJECT_VERSION}_${TDL_DEB_ARCH})

set(CPACK_DEBIAN_PACKAGE_NAME tdl)
set(CPACK_DEBIAN_FILE_NAME ${CPACK_PACKAGE_FILE_NAME}.deb)
set(CPACK_DEBIAN_PACKAGE_ARCHITECTURE ${TDL_DEB_ARCH})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TDL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TDL_HOMEPAGE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Qt's own catalogues: its dialogs and buttons in the window's language (the
# program's own are built in).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS qt6-translations-l10n)
# The synopsis line is CPACK_PACKAGE_DESCRIPTION_SUMMARY.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "TDL talks to the Tovrin variometer and flight recorder that paraglider and
hang-glider pilots carry. Plug the instrument in by USB and TDL finds it,
shows its serial number, firmware and battery and lists the recorded flights.
It saves a flight as an IGC file or a KML track, exports the logbook as CSV,
edits the pilot data kept in the instrument and keeps the application and the
instrument's firmware up to date.

The package has the window (tdl), the command line (tdl-cli), a simulated
instrument on a pseudo-terminal (tdl-sim) and udev rules that let the user
seated at the machine open the instrument's port.")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA ${PROJECT_SOURCE_DIR}/packaging/debian/postinst
                                       ${PROJECT_SOURCE_DIR}/packaging/debian/postrm)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)

# `package` builds and installs every target of the tree, tests and benchmarks
# included; this one builds only what the package carries.
add_custom_target(
  deb
  COMMAND ${CMAKE_CPACK_COMMAND} --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake -B
          ${CMAKE_BINARY_DIR}/cpack
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_BINARY_DIR}/cpack/${CPACK_DEBIAN_FILE_NAME}
          ${TDL_PACKAGE_DIR}/${CPACK_DEBIAN_FILE_NAME}
  COMMAND ${CMAKE_COMMAND} -E echo "Wrote ${TDL_PACKAGE_DIR}/${CPACK_DEBIAN_FILE_NAME}"
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  VERBATIM)
add_dependencies(deb tdl tdl-cli tdl-sim tdl-icons tdl-man-pages tdl-debian-changelog)
# Where the package is, for scripts/check-package.
file(WRITE ${CMAKE_BINARY_DIR}/packaging/deb-path ${TDL_PACKAGE_DIR}/${CPACK_DEBIAN_FILE_NAME}\n)
