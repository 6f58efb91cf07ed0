# Run at install time (install(SCRIPT)), after the launcher entry is installed. An entry installed
# under a prefix other than /usr and /usr/local, such as a per-user install into ~/.local, names the
# program by its full path: that prefix's bin folder need not be on the search path the desktop
# session started with. The path is quoted and escaped as the desktop entry format requires.
# Needs OSTREL_LAUNCHER_ENTRY and OSTREL_LAUNCHER_PROGRAM, both relative to the prefix.
if(CMAKE_INSTALL_PREFIX MATCHES "^/usr(/local)?/*$")
    return()
endif()
set(entry "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${OSTREL_LAUNCHER_ENTRY}")
set(program "${CMAKE_INSTALL_PREFIX}/${OSTREL_LAUNCHER_PROGRAM}")
if(program MATCHES "[\n\r]")
    message(FATAL_ERROR "the install prefix holds a line break: no launcher entry can name it")
endif()
# Inside the quotes \ " ` $ take a backslash; that backslash, as any in a string value, is doubled;
# a % is doubled for the field codes.
string(REPLACE "\\" "\\\\\\\\" program "${program}")
string(REPLACE "\"" "\\\\\"" program "${program}")
string(REPLACE "`" "\\\\`" program "${program}")
string(REPLACE "$" "\\\\$" program "${program}")
string(REPLACE "%" "%%" program "${program}")
file(READ "${entry}" text)
string(REPLACE "\nExec=ostrel " "\nExec=\"${program}\" " text "${text}")
file(WRITE "${entry}" "${text}")
