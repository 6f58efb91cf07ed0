# Every shipped translation is complete: no entry unfinished or left from texts the code no longer
# has, and no translated text losing or adding a placeholder of its source.
file(GLOB ostrel_translation_sources ${CMAKE_SOURCE_DIR}/translations/ostrel_*.ts)
add_test(NAME translations_complete
    COMMAND ${OSTREL_BUILD_PYTHON} -I -S ${CMAKE_SOURCE_DIR}/tests/translations_complete.py
            ${ostrel_translation_sources})
