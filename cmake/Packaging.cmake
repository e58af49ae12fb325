# The Debian package of the programs: `make package` runs CPack on the release build.
# Everything the install rules put under the prefix goes into it, with /usr as the prefix.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME zorvanta)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Zorvanta")
set(CPACK_PACKAGE_CONTACT "Zorvanta developers <zorvanta@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "gearing calculator for racing motorcycles")
set(CPACK_PACKAGE_DESCRIPTION
    "Zorvanta chooses the gearing of a racing motorcycle: load the machine file of the bike \
(its sprockets, primary pairs and the optional gear pairs of each gear), build a plan and see \
for every gear the road speed at the shift engine speed, the gap to the next gear, the engine \
speed after the upshift and the difference to a reference plan, with a speed chart. Or state \
the speed each gear should reach and let it search every combination for plans that meet it. \
The package holds the window program, the command-line tool zorvanta-cli and zv_Uninstall, \
which removes the settings and desktop files the program wrote.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_SOURCE_DIR}/build)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://zorvanta.example.org/")
# The libraries the programs link are found by dpkg-shlibdeps; the Japanese texts need a CJK
# font, which no library names.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-ipafont-gothic")
# Opening a data file from the file manager, and the toolkit's own buttons and file chooser
# in Japanese.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, shared-mime-info, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "pulseaudio-utils | alsa-utils")

include(CPack)
