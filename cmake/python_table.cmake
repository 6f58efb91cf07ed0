# C++ tables written at build time by a Python script, run by the interpreter whose libpython
# ostrel_core embeds: Debian's python3.11 under the python3-embed prefix, never a pyenv python3
# that comes first on PATH.
pkg_get_variable(OSTREL_PYTHON_PREFIX python3-embed prefix)
find_program(OSTREL_BUILD_PYTHON
    NAMES python${PYEMBED_VERSION} python3.11 python3
    PATHS ${OSTREL_PYTHON_PREFIX}/bin /usr/bin
    NO_DEFAULT_PATH REQUIRED)

# The module every table script imports (cpp_table.py, beside this file).
set(OSTREL_CPP_TABLE_MODULE ${CMAKE_CURRENT_LIST_DIR}/cpp_table.py)

# ostrel_generate_python_table(TARGET SCRIPT OUTPUT COMMENT): SCRIPT writes the C++ file OUTPUT,
# which is compiled into TARGET. COMMENT says what the build is doing while it runs.
function(ostrel_generate_python_table target script output comment)
    get_filename_component(output_dir ${output} DIRECTORY)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${output_dir}
        # Isolated and without site: the user's PYTHONPATH and site files change no table. No
        # bytecode is written: the build leaves the source tree as it found it.
        COMMAND ${OSTREL_BUILD_PYTHON} -I -S -B ${script} ${output}
        DEPENDS ${script} ${OSTREL_CPP_TABLE_MODULE} ${OSTREL_BUILD_PYTHON}
        COMMENT "${comment} with ${OSTREL_BUILD_PYTHON}"
        VERBATIM)
    target_sources(${target} PRIVATE ${output})
endfunction()
