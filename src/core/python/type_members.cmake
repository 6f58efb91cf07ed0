# The member and signature tables of type_members.h, made at build time by the same interpreter
# as the module attribute lists (module_attributes.cmake finds it), isolated and without site.
set(OSTREL_TYPE_MEMBERS_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/type_members.py)
set(OSTREL_TYPE_MEMBERS_CPP ${CMAKE_BINARY_DIR}/generated/type_members_table.cpp)
add_custom_command(
    OUTPUT ${OSTREL_TYPE_MEMBERS_CPP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/generated
    COMMAND ${OSTREL_BUILD_PYTHON} -I -S ${OSTREL_TYPE_MEMBERS_SCRIPT} ${OSTREL_TYPE_MEMBERS_CPP}
    DEPENDS ${OSTREL_TYPE_MEMBERS_SCRIPT} ${OSTREL_BUILD_PYTHON}
    COMMENT "Listing type members and signatures with ${OSTREL_BUILD_PYTHON}"
    VERBATIM)
target_sources(ostrel_core PRIVATE ${OSTREL_TYPE_MEMBERS_CPP})
