# Test executables live in build/tests; give them the assets beside them too, so that the
# resource folder lookup finds the real icons in-process, as it does for build/ostrel.
add_custom_target(ostrel_test_assets ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${CMAKE_CURRENT_BINARY_DIR}/assets
    COMMENT "Copying assets beside the test executables")
