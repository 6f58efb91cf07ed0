# The attribute lists of module_attributes.h, made at build time from the dir() of the interpreter
# whose libpython ostrel_core embeds: Debian's python3.11 under the python3-embed prefix, never a
# pyenv python3 that comes first on PATH.
pkg_get_variable(OSTREL_PYTHON_PREFIX python3-embed prefix)
find_program(OSTREL_BUILD_PYTHON
    NAMES python${PYEMBED_VERSION} python3.11 python3
    PATHS ${OSTREL_PYTHON_PREFIX}/bin /usr/bin
    NO_DEFAULT_PATH REQUIRED)

set(OSTREL_MODULE_ATTRIBUTES_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/module_attributes.py)
set(OSTREL_MODULE_ATTRIBUTES_CPP ${CMAKE_BINARY_DIR}/generated/module_attributes_table.cpp)
add_custom_command(
    OUTPUT ${OSTREL_MODULE_ATTRIBUTES_CPP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    # Isolated and without site: the user's PYTHONPATH and site files change no list.
    COMMAND ${OSTREL_BUILD_PYTHON} -I -S ${OSTREL_MODULE_ATTRIBUTES_SCRIPT} ${OSTREL_MODULE_ATTRIBUTES_CPP}
    DEPENDS ${OSTREL_MODULE_ATTRIBUTES_SCRIPT} ${OSTREL_BUILD_PYTHON}
    COMMENT "Listing module attributes with ${OSTREL_BUILD_PYTHON}"
    VERBATIM)
target_sources(ostrel_core PRIVATE ${OSTREL_MODULE_ATTRIBUTES_CPP})
