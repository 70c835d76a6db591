# The game finds its assets in ../share/orvandel, wherever the prefix is.
install(TARGETS orvandel DESTINATION bin)
install(DIRECTORY ${ASSETS_BAKED} DESTINATION share/orvandel)
install(FILES packaging/orvandel.desktop DESTINATION share/applications)
install(FILES assets/ui/window-icon.svg DESTINATION share/icons/hicolor/scalable/apps RENAME orvandel.svg)
