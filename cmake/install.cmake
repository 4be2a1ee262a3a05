# The programs look for data/ beside themselves, so all go in one folder, with links from bin/.
include(GNUInstallDirs)
set(home ${CMAKE_INSTALL_LIBEXECDIR}/boleia)

install(TARGETS boleia boleia-play boleia-notify DESTINATION ${home})
install(DIRECTORY data DESTINATION ${home})

file(RELATIVE_PATH from_bin /${CMAKE_INSTALL_BINDIR} /${home})
file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/links)
foreach(program boleia boleia-play)
  file(CREATE_LINK ${from_bin}/${program} ${PROJECT_BINARY_DIR}/links/${program} SYMBOLIC)
endforeach()
install(DIRECTORY ${PROJECT_BINARY_DIR}/links/ DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES src/app/boleia.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/icons/icon_large.svg RENAME boleia.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
