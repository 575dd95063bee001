# What `cmake --install` and the Debian package put where. The program finds its modules and assets beside its own
# folder, so an installation keeps the layout of the build tree: bin, lib/tavelo and share/tavelo under one prefix.
# The local service, the build's tools and the tests stay out of it.

set(TAVELO_INSTALL_MODULE_DIR lib/tavelo)
set(TAVELO_INSTALL_APPLICATION_DIR share/tavelo)

# Libraries from system folders need no search path. One that came from elsewhere, such as a Qt of its own, keeps the
# folder it was linked from; the build folder is never among them.
set_target_properties(tavelo tavelo_mpv tavelo_quiz PROPERTIES INSTALL_RPATH "" INSTALL_RPATH_USE_LINK_PATH ON)

install(TARGETS tavelo RUNTIME DESTINATION bin)
install(TARGETS tavelo_mpv tavelo_quiz LIBRARY DESTINATION "${TAVELO_INSTALL_MODULE_DIR}")
# The drawn atlases and pictures, and the quiz movie player: everything that the build lays under share/tavelo.
install(DIRECTORY "${TAVELO_APPLICATION_DIR}/" DESTINATION "${TAVELO_INSTALL_APPLICATION_DIR}")

install(FILES assets/desktop/tavelo.desktop DESTINATION share/applications)
set(art "${CMAKE_BINARY_DIR}/art")
install(FILES "${art}/icon-48.png" DESTINATION share/icons/hicolor/48x48/apps RENAME tavelo.png)
install(FILES "${art}/icon-128.png" DESTINATION share/icons/hicolor/128x128/apps RENAME tavelo.png)
install(FILES "${art}/icon.png" DESTINATION share/icons/hicolor/256x256/apps RENAME tavelo.png)
