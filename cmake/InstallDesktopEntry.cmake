# Run when installing: writes the menu entry with the installed program's path in its Exec key, and installs it.
# The path is the final one: a relative prefix is taken from where the install runs, as the files' destinations are,
# and DESTDIR, which is only where the files are staged, is left out of it (file(INSTALL) adds it to where they go).
get_filename_component(prefix "${CMAKE_INSTALL_PREFIX}" ABSOLUTE)
set(program "${prefix}/bin/orvandel")

# A path with a space or another reserved character is quoted, with ", `, $ and \ escaped inside the quotes; then
# every \ is escaped once more, as in any value of the file, and % is doubled, since Exec gives it a meaning.
set(exec "${program}")
if(exec MATCHES "[] \t\"'\\><~|&;$*?#()`[]")
    string(REGEX REPLACE "([\"`$\\])" "\\\\\\1" exec "${exec}")
    set(exec "\"${exec}\"")
endif()
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")

file(READ "${DESKTOP_ENTRY_SOURCE}" entry)
string(REGEX MATCH "\nExec=[^\n]*\n" line "${entry}")
if(NOT line)
    message(FATAL_ERROR "${DESKTOP_ENTRY_SOURCE} has no Exec line")
endif()
string(REPLACE "${line}" "\nExec=${exec}\n" entry "${entry}")
file(WRITE "${DESKTOP_ENTRY_STAGED}" "${entry}")
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE FILES "${DESKTOP_ENTRY_STAGED}")
