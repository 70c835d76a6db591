# The game finds its assets in ../share/orvandel, wherever the prefix is.
install(TARGETS orvandel DESTINATION bin)
install(DIRECTORY ${ASSETS_BAKED} DESTINATION share/orvandel)
install(FILES assets/ui/window-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME orvandel.svg)

# The menu entry starts the program by its full path, since the prefix's bin (~/.local/bin, say) may not be on the
# PATH until the next login. The prefix is known only when installing, for `cmake --install --prefix` may change it.
install(CODE "set(DESKTOP_ENTRY_SOURCE [[${CMAKE_SOURCE_DIR}/packaging/orvandel.desktop]])
              set(DESKTOP_ENTRY_STAGED [[${CMAKE_BINARY_DIR}/packaging/orvandel.desktop]])")
install(SCRIPT cmake/InstallDesktopEntry.cmake)
