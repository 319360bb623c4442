# What `cmake --install` puts under the prefix, and the Debian package that CPack makes of it.
include(GNUInstallDirs)

set(PELLUCOR_ID org.pellucor.Pellucor)
set(resourceDestination ${CMAKE_INSTALL_DATADIR}/pellucor)
# The installed program looks for its resources this way from its own folder.
file(RELATIVE_PATH PELLUCOR_RESOURCES_FROM_PROGRAM /${CMAKE_INSTALL_BINDIR} /${resourceDestination})

install(TARGETS pellucor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/ DESTINATION ${resourceDestination}
        PATTERN .stamps EXCLUDE
        PATTERN desktop EXCLUDE)
install(DIRECTORY ${CMAKE_BINARY_DIR}/resources/desktop/icons/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES dist/${PELLUCOR_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# What the game is made with, and the licences' texts, where Debian keeps a package's.
install(FILES dist/copyright DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/pellucor)
configure_file(dist/${PELLUCOR_ID}.metainfo.xml.in ${PELLUCOR_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/${PELLUCOR_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME pellucor)
set(CPACK_PACKAGE_VENDOR "The Pellucor developers")
set(CPACK_PACKAGE_CONTACT "The Pellucor developers <pellucor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "story-driven tactical role-playing game in Japanese")
set(CPACK_PACKAGE_DESCRIPTION "A story of ten summer nights, told like a visual novel. By day you read and explore \
the town; at night eight friends fight on a grid, where every contact is a real-time duel.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
# The libraries that the program links come from dpkg-shlibdeps. SDL opens OpenGL and its drivers only when it runs,
# and opens web pages through xdg-open.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1, libegl1, libgl1-mesa-dri")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, ca-certificates")
include(CPack)
target_compile_definitions(desktop PRIVATE PELLUCOR_RESOURCES_FROM_PROGRAM="${PELLUCOR_RESOURCES_FROM_PROGRAM}")

# The sanitizers change nothing that is installed.
if(NOT PELLUCOR_SANITIZE AND NOT PELLUCOR_SANITIZE_THREADS)
    add_test(NAME Installed COMMAND ${PROJECT_SOURCE_DIR}/tests/dist/installed.sh ${CMAKE_COMMAND} ${CMAKE_CPACK_COMMAND}
                                    ${CMAKE_BINARY_DIR})
endif()
