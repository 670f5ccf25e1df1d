# What `cmake --install` puts where, and the Debian package made of it (`cpack -G DEB`).
# Programs go to bin/, the bundled watermarks and resources to share/tessella/, the rest where
# the desktop looks for it. An installed copy keeps the user's files in the XDG folders.
include(GNUInstallDirs)

set(TESSELLA_DESKTOP_ID org.example.tessella.Tessella)
string(SUBSTRING "${TESSELLA_BUILD_TIME}" 0 10 TESSELLA_BUILD_DATE)
configure_file(${CMAKE_SOURCE_DIR}/resources/desktop/${TESSELLA_DESKTOP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/generated/${TESSELLA_DESKTOP_ID}.metainfo.xml @ONLY)

set(TESSELLA_PROGRAMS tessella-cli)
if(TESSELLA_BUILD_APP)
  list(APPEND TESSELLA_PROGRAMS tessella)
endif()
install(TARGETS ${TESSELLA_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/resources/Settings ${CMAKE_SOURCE_DIR}/resources/Resources
        DESTINATION ${CMAKE_INSTALL_DATADIR}/tessella PATTERN .gitkeep EXCLUDE)
install(DIRECTORY ${TESSELLA_BIN_DIR}/locale/ DESTINATION ${CMAKE_INSTALL_LOCALEDIR})

set(desktop ${CMAKE_SOURCE_DIR}/resources/desktop)
install(FILES ${desktop}/${TESSELLA_DESKTOP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_BINARY_DIR}/generated/${TESSELLA_DESKTOP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${desktop}/tessella.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size 16 32 48 64 128 256)
  install(FILES ${desktop}/icons/${size}x${size}/tessella.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
# Built by cmake/reference_files.cmake from the option tables.
install(FILES ${TESSELLA_MAN_DIR}/tessella.1.gz ${TESSELLA_MAN_DIR}/tessella-cli.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The package's copyright statement, where Debian's tools and users look for it.
string(SUBSTRING "${TESSELLA_BUILD_TIME}" 0 4 TESSELLA_COPYRIGHT_YEAR)
configure_file(${CMAKE_SOURCE_DIR}/resources/package/copyright.in ${CMAKE_BINARY_DIR}/generated/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/generated/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tessella)
install(FILES ${TESSELLA_COMPLETION_DIR}/tessella-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
install(FILES ${TESSELLA_COMPLETION_DIR}/_tessella-cli DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
install(FILES ${TESSELLA_COMPLETION_DIR}/tessella-cli.fish DESTINATION ${CMAKE_INSTALL_DATADIR}/fish/vendor_completions.d)

set(CPACK_PACKAGE_NAME tessella)
set(CPACK_PACKAGE_VENDOR "${TESSELLA_MAKER}")
set(CPACK_PACKAGE_CONTACT "${TESSELLA_MAIL_ADDRESS}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TESSELLA_MAKER} <${TESSELLA_MAIL_ADDRESS}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Watermark photographs in batches")
set(CPACK_PACKAGE_DESCRIPTION
    "Composes watermarks from texts, logos and barcodes and adds them to lists of photos, with image operations before and after, in a window (tessella) or from the command line (tessella-cli).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${TESSELLA_WEB_SITE}")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not found by the library scan: the text font, the TIFF reader of Qt.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core, qt6-image-formats-plugins")
# The About box's links open in the desktop's browser and mail program through xdg-open; Qt's
# translations make its own dialogs speak the user's language, and a platform theme gives it
# the desktop's own file and colour dialogs.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-translations-l10n, qt6-gtk-platformtheme | qt6-xdgdesktopportal-platformtheme")
include(CPack)
