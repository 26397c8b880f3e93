# What `cmake --install` hands to a host's developer: the DLL and the sample host in bin/, the DLL's
# import library in lib/, the public headers in include/OrvanScanUI/, and the licence notice of
# libjpeg-turbo, which the DLL contains, in share/doc/OrvanScanUI/.
include(GNUInstallDirs)

install(TARGETS OrvanScanUI
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
# The sample host loads the DLL from its own folder, so both go to bin/.
install(TARGETS OrvanScanHost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/include/OrvanScanUI DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        FILES_MATCHING PATTERN "*.h")
# libjpeg-turbo's terms: its own licence, and the IJG's in README.ijg, which that licence refers to.
install(FILES ${JPEG_SOURCE_DIR}/LICENSE.md ${JPEG_SOURCE_DIR}/README.ijg
        DESTINATION ${CMAKE_INSTALL_DOCDIR}/libjpeg-turbo)
