# korvo_add_test(NAME <suite> SOURCES ... LIBS ...)
# One GoogleTest executable per suite and one ctest entry for it.
function(korvo_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_include_directories(${T_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  # The programs the tests start speak Spanish, whatever the machine's language.
  # A suite that waits on a window nobody answers fails instead of holding the run.
  set_tests_properties(${T_NAME} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANGUAGE=es" TIMEOUT 600)
endfunction()

# korvo_add_benchmark(NAME <name> SOURCES ... LIBS ...)
function(korvo_add_benchmark)
  cmake_parse_arguments(B "" "NAME" "SOURCES;LIBS" ${ARGN})
  add_executable(${B_NAME} ${B_SOURCES})
  target_link_libraries(${B_NAME} PRIVATE ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
  target_include_directories(${B_NAME} PRIVATE ${PROJECT_SOURCE_DIR}/src)
endfunction()

# korvo_add_fuzzer(NAME <name> SOURCE <file> LIBS ... [SEEDS <folder>...])
# Always builds <name>_replay, which feeds every file of fuzz/corpus/<name>/ and of the
# SEEDS folders (relative to the source tree: test corpora that seed the fuzzer too) to
# the fuzz entry point, and registers it with ctest. With clang it also builds the
# libFuzzer binary <name>_fuzzer. <name>.seeds in the build's fuzz folder lists every
# seed folder, one a line, for scripts/fuzz.sh.
function(korvo_add_fuzzer)
  cmake_parse_arguments(F "" "NAME;SOURCE" "LIBS;SEEDS" ${ARGN})
  set(seeds ${PROJECT_SOURCE_DIR}/fuzz/corpus/${F_NAME})
  foreach(s IN LISTS F_SEEDS)
    list(APPEND seeds ${PROJECT_SOURCE_DIR}/${s})
  endforeach()
  list(JOIN seeds "\n" seed_lines)
  file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/${F_NAME}.seeds "${seed_lines}\n")
  add_executable(${F_NAME}_replay ${F_SOURCE} ${PROJECT_SOURCE_DIR}/fuzz/replay_main.cpp)
  target_link_libraries(${F_NAME}_replay PRIVATE ${F_LIBS})
  target_include_directories(${F_NAME}_replay PRIVATE ${PROJECT_SOURCE_DIR}/src)
  add_test(NAME ${F_NAME}_corpus COMMAND ${F_NAME}_replay ${seeds})
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_executable(${F_NAME}_fuzzer ${F_SOURCE})
    target_compile_options(${F_NAME}_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_options(${F_NAME}_fuzzer PRIVATE -fsanitize=fuzzer,address,undefined)
    target_link_libraries(${F_NAME}_fuzzer PRIVATE ${F_LIBS})
    target_include_directories(${F_NAME}_fuzzer PRIVATE ${PROJECT_SOURCE_DIR}/src)
  endif()
endfunction()
