# The Debian package of the laboratory: `cmake --build <dir> --target korvo-deb` makes
# korvo_<version>_<arch>.deb in the build folder from the install rules (the programs, the
# help, the examples, the desktop integration, the manual pages), with its dependencies
# computed from the binaries.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME korvo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "DANTOR Soft")
set(CPACK_PACKAGE_CONTACT "DANTOR Soft <soporte@dantor.example>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "virtual chemistry laboratory for students")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The help window opens its collection through Qt's SQLite driver, a plugin the libraries'
# dependencies only recommend (libqt6sql6 recommends one driver of four): named here, the
# libraries computed from the binaries are added to it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://dantor.example/korvo")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "Korvo is a virtual chemistry laboratory with a Spanish interface. Students
set up glassware, instruments and heat sources on a bench, fill vessels with
water, reagents and indicators, heat, pour, pipette and titrate, while a
simulation clock advances the chemistry of every vessel.
.
Korvo es un laboratorio virtual de química: los estudiantes montan material
de vidrio, instrumentos y fuentes de calor, llenan recipientes, calientan,
vierten, pipetean y titulan mientras la simulación avanza.
.
Five practices are built in; teachers write their own with korvo-practice.")
include(CPack)

# cpack installs through the build's "preinstall" step, which would build every target of
# the build (the tests too) one at a time; korvo-deb has the build make what the package
# installs, in parallel, before cpack runs, so installing builds nothing. (The install
# target therefore installs what has been built: build before installing.)
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)
add_custom_target(korvo-deb
  COMMAND ${CMAKE_CPACK_COMMAND} -G DEB --config ${CMAKE_BINARY_DIR}/CPackConfig.cmake
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  COMMENT "Paquete Debian de Korvo"
  VERBATIM)
add_dependencies(korvo-deb korvo korvo-practice korvo_help_collection korvo_example_practices korvo_linux_files)
