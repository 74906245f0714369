# The Debian package, built by scripts/package.sh with `cpack -G DEB` from a build folder configured with
# CMAKE_INSTALL_PREFIX=/usr. Its Depends come from dpkg-shlibdeps on the installed programs.
set(ZUDUZA_PACKAGE zuduza)
set(ZUDUZA_MAINTAINER "The Zuduza developers <zuduza@example.org>")

# Debian's place for both, named after the package; the changelog compressed without a time stamp.
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/${ZUDUZA_PACKAGE})
set(changelog ${CMAKE_BINARY_DIR}/changelog.Debian.gz)
add_custom_command(OUTPUT ${changelog}
    COMMAND sh -c "gzip -9 -n -c \"$0\" > \"$1\"" ${PROJECT_SOURCE_DIR}/packaging/changelog ${changelog}
    DEPENDS ${PROJECT_SOURCE_DIR}/packaging/changelog
    VERBATIM)
add_custom_target(debian_changelog ALL DEPENDS ${changelog})
install(FILES ${PROJECT_SOURCE_DIR}/packaging/copyright ${changelog} DESTINATION ${doc_dir})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${ZUDUZA_PACKAGE})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${ZUDUZA_MAINTAINER})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Birthday and anniversary calendar, login reminder and alarm clock")
set(CPACK_PACKAGE_DESCRIPTION "Brightdate keeps a list of yearly occasions and counts the days until each.
Nudgeling, run at login, shows a message for each occasion that is coming up.
Chimewatch is a 24-hour alarm clock that shows a message, starts a program or
plays a sound at a set time of day.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE https://github.com/zuduza/zuduza)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Linked by no program, so dpkg-shlibdeps cannot see it: without the theme's index, Qt cannot look the
# installed icons up and the windows fall back to the drawn ones. QtKeychain opens libsecret at run time
# (no link either): without it no password is remembered. dpkg-shlibdeps's list is added to this.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "hicolor-icon-theme, libsecret-1-0")
# What no library link shows: the screen plugins (X11, and Wayland's for a Wayland session), the sound
# server's driver, the windows' font, the opener, and Qt's own translations for the standard buttons (the
# suite's are inside the programs).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS
    "qt6-qpa-plugins, qt6-wayland, libcanberra-pulse, fonts-liberation, xdg-utils, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
include(CPack)
