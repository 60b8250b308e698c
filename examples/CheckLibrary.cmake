# Runs `korvo-practice check` on every source of SOURCES with the tool TOOL; fails on the
# first that reports a problem, with what it said.
foreach(source IN LISTS SOURCES)
  execute_process(COMMAND ${TOOL} check ${source} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "${source}:\n${out}${err}")
  endif()
endforeach()
