# The game's files as an installed program finds them: bin/sorvik and share/sorvik/settings/ beside
# it (AssetFolder looks in ../share/sorvik from the executable's folder). The build tree is laid out
# the same way: share/sorvik/ in the build folder, next to app/, tests/ and bench/, points at the
# shipped settings, so a build-tree run edits and reads the very files the package carries.
include(GNUInstallDirs)

set(SORVIK_SHARE_BUILD_DIR ${PROJECT_BINARY_DIR}/share/sorvik)
file(MAKE_DIRECTORY ${SORVIK_SHARE_BUILD_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/content/settings ${SORVIK_SHARE_BUILD_DIR}/settings SYMBOLIC COPY_ON_ERROR)

install(TARGETS sorvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/content/settings/ DESTINATION ${CMAKE_INSTALL_DATADIR}/sorvik/settings
        FILES_MATCHING PATTERN "*.json")
install(FILES ${PROJECT_SOURCE_DIR}/app/packaging/sorvik.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/app/packaging/sorvik.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})

# cpack -G DEB in a release build folder makes the Debian package. The shared libraries' packages
# come from dpkg-shlibdeps where it is installed (dpkg-dev); otherwise from the list below, which
# is what dpkg-shlibdeps gives on Debian 12. The fonts, libGL (the interface painter's GL loader
# opens it at run time) and the EGL/GL drivers the window and the offscreen screenshots draw with
# are no linked library, so they are named in any case.
set(CPACK_PACKAGE_NAME sorvik)
set(CPACK_PACKAGE_VENDOR "Sorvik developers")
set(CPACK_PACKAGE_CONTACT "Sorvik developers <dev@sorvik.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "3D adventure in an open seaside city, with a cat hospital and a shooter")
set(CPACK_PACKAGE_DESCRIPTION
    "Walk and drive through an open city, follow a story told in phone messages, buy and paint cars, run a cat hospital and play a side-scrolling shooter.")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://sorvik.example")
set(SORVIK_RUNTIME_EXTRA "fonts-dejavu-core, libgl1, libegl1, libegl-mesa0, libgl1-mesa-dri")
find_program(DPKG_SHLIBDEPS dpkg-shlibdeps)
if(DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "${SORVIK_RUNTIME_EXTRA}")
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
      "${SORVIK_RUNTIME_EXTRA}, libbullet3.24 (>= 3.24+dfsg), libc6 (>= 2.35), libcurl4 (>= 7.68.0), libgcc-s1 (>= 3.4), libopengl0, libpcre2-8-0 (>= 10.32), librecast1 (>= 1.5.1+git20210215.e75adf8), libsdl2-2.0-0 (>= 2.0.12), libsqlite3-0 (>= 3.20.0), libstb0 (>= 0.0~git20180212.15.e6afb9c), libstdc++6 (>= 12)")
endif()
include(CPack)
