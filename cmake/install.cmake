# Installation and the Debian package.
#
#   cmake --install build/rel --prefix /usr/local
#   cd build/rel && cpack -G DEB
#
# installs the three programs in bin/, their manual pages in share/man/man1/,
# the user guide and the conformance vectors in share/doc/yagi-suite/ and the
# sample designs in share/doc/yagi-suite/examples/. Nothing else is installed:
# the module libraries are static and linked into the programs, and the tests,
# benchmarks and tools have no install rules.
set(YAGI_PACKAGE_NAME yagi-suite)
# Debian keeps a package's documents under /usr/share/doc/<package>.
set(CMAKE_INSTALL_DOCDIR share/doc/${YAGI_PACKAGE_NAME} CACHE PATH "Documentation directory")
include(GNUInstallDirs)

set(YAGI_PROGRAMS argelon skeldo dorvek)
foreach(program IN LISTS YAGI_PROGRAMS)
  if(TARGET ${program})
    install(TARGETS ${program} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/${program}.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  endif()
endforeach()

install(DIRECTORY ${PROJECT_SOURCE_DIR}/examples/ DESTINATION ${CMAKE_INSTALL_DOCDIR}/examples)
install(FILES ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
foreach(page guide.md nec-comparison.md)
  if(EXISTS ${PROJECT_SOURCE_DIR}/docs/${page})
    install(FILES ${PROJECT_SOURCE_DIR}/docs/${page} DESTINATION ${CMAKE_INSTALL_DOCDIR})
  endif()
endforeach()
if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/docs/vectors)
  install(DIRECTORY ${PROJECT_SOURCE_DIR}/docs/vectors DESTINATION ${CMAKE_INSTALL_DOCDIR})
endif()

# The Debian package: `cpack -G DEB` in the build directory.
set(CPACK_PACKAGE_NAME ${YAGI_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Yagi design suite maintainers <yagi-suite@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "Yagi-Uda antenna design: analysis, tapered elements, long Yagis")
set(CPACK_PACKAGE_DESCRIPTION
    "Three full-screen text-mode programs for radio amateurs who design Yagi-Uda antennas:
argelon analyses a design (gain, F/B, feed impedance, VSWR, pattern plots, Smith chart,
maximizer, scaling, optimizer, NEC-2 cross-check), skeldo converts between tapered
(telescoping) and cylindrical elements, and dorvek designs long Yagis. They exchange
designs through .INP design files, and each has batch subcommands with JSON output.")
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${YAGI_PACKAGE_NAME})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION hamradio)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The package's dependencies are those of the shared libraries the programs
# link (dpkg-shlibdeps, from dpkg-dev), plus the console fonts that graph text
# is drawn in. nec2c runs `argelon compare`; lp (cups-client) prints.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "console-setup-linux")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "nec2c")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups-client")
set(CPACK_STRIP_FILES ON)
set(CPACK_SOURCE_IGNORE_FILES "/build/;/\\\\.git/")
include(CPack)
