# Installation layout and the Debian package (cpack -G DEB, or scripts/package).
#
# The program takes every relative path from the folder of its executable (the
# INI files, Relatorios/, txt/, the audio folders, the update scripts), so it is
# installed as one program folder, /opt/sonavex-util/. The command on the PATH
# is a symbolic link into that folder: Qt finds the executable through
# /proc/self/exe, which names the link's target, so the program folder stays
# /opt/sonavex-util/ however the program is started.

set(SONAVEX_PROGRAM_FOLDER opt/sonavex-util)

install(TARGETS sonavex-util RUNTIME DESTINATION ${SONAVEX_PROGRAM_FOLDER})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/Relatorios/ DESTINATION ${SONAVEX_PROGRAM_FOLDER}/Relatorios)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${SONAVEX_PROGRAM_FOLDER})
# The monthly proofs (COMPROVANTES) as a systemd service and timer. They are
# installed disabled: the package runs no maintainer script that enables them;
# "systemctl enable --now sonavex-comprovantes.timer" does.
install(FILES ${PROJECT_SOURCE_DIR}/package/systemd/sonavex-comprovantes.service
              ${PROJECT_SOURCE_DIR}/package/systemd/sonavex-comprovantes.timer
        DESTINATION lib/systemd/system)

# Relative, so that the link also works inside an unpacked package
# (dpkg-deb -x) and under any installation prefix.
file(CREATE_LINK ../../${SONAVEX_PROGRAM_FOLDER}/sonavex-util ${CMAKE_CURRENT_BINARY_DIR}/sonavex-util-command
     SYMBOLIC)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/sonavex-util-command DESTINATION usr/bin RENAME sonavex-util)

set(SONAVEX_PACKAGE_MAINTAINER "Sonavex maintainers <maintainers@users.noreply.c-seed-8b4d6c9a.example>"
    CACHE STRING "Maintainer field of the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME sonavex-util)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "companion utility of the Sonavex radio automation suite")
set(CPACK_PACKAGE_DESCRIPTION
    "Does one task per run for the Sonavex suite, named by its first argument:\n\
loads the day's breaks from the rundown files, prints and exports the proof\n\
of airing of commercials, writes the jingle list, moves audio files that no\n\
list uses into the obsolete folder, purges old rows, applies update scripts\n\
and stores the installation identifier. Works on the suite's two Firebird 3\n\
databases, named in BaseAudio.ini and BaseAdm.ini in the program folder\n\
/opt/sonavex-util/.")
# The destinations above are relative to the root of the target system.
set(CPACK_PACKAGING_INSTALL_PREFIX /)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${SONAVEX_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps names the packages of the libraries the executable links
# (Qt 6 Core, Gui, Widgets, Print Support, the Firebird client, libxlsxwriter,
# the C and C++ run-time). These are loaded at run time instead and so must be
# named by hand: the Portuguese translations of Qt's standard buttons, the
# embedded Firebird engine that opens a plain file path, the metric twin of the
# templates' Arial, and the TIFF plugin of the image export.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-translations-l10n, firebird3.0-server-core, fonts-liberation2, qt6-image-formats-plugins")

include(CPack)

if(SONAVEX_TESTS)
  # Builds the package from this build folder into package/ and tries it
  # unpacked. Label "package": a sanitizer build leaves it out (-LE package).
  add_test(NAME package
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/package/package_test.sh
                   ${CMAKE_BINARY_DIR} ${PROJECT_SOURCE_DIR} ${PROJECT_VERSION})
  set_tests_properties(package PROPERTIES LABELS package ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endif()
