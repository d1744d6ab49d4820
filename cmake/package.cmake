# The Debian package: cmake --build BUILD --target package writes orvanel_VERSION_ARCH.deb.
# dpkg-shlibdeps finds the libraries the programs link; Qt loads its platform plugins at
# run time, which it cannot see, so those packages are named here.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orvanel)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Orvanel developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "diet and nutrition planner")
# Debian's control file wants the lines of the long description within 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Orvanel records a day of eating in six meals, chosen from a built-in table\n"
    "of 691 foods and a personal food file, totals ten nutrients per food, meal\n"
    "and day and sets the day against the recommended intake. It draws graphs,\n"
    "prints an analysis and offers health calculators. orvanel-cli reads, writes\n"
    "and reports day files from scripts.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvanel developers <orvanel@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland, fonts-dejavu-core, fonts-liberation")
include(GNUInstallDirs)
install(FILES ${PROJECT_SOURCE_DIR}/res/desktop/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/orvanel)
include(CPack)
