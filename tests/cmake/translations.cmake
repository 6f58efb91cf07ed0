# Every shipped translation is complete and up to date with the code: no entry unfinished, none
# for a text the code no longer has, no text of the code without an entry, and no translated text
# losing or adding a placeholder of its source.
file(GLOB ostrel_translation_sources ${CMAKE_SOURCE_DIR}/translations/ostrel_*.ts)
add_test(NAME translations_complete
    COMMAND ${OSTREL_BUILD_PYTHON} -I -S ${CMAKE_SOURCE_DIR}/tests/translations_complete.py
            --lupdate $<TARGET_FILE:Qt6::lupdate> --sources ${CMAKE_SOURCE_DIR}/src
            ${ostrel_translation_sources})
