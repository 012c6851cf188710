# Plays one scenario headless in a fresh data folder; fail_* scenarios pass only when the game exits 1.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
execute_process(COMMAND ${EXE} --headless --seed 7 --data-dir ${DATA} --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NAME MATCHES "^fail_")
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "expected exit status 1 from a failing scenario, got ${rc}")
  endif()
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario failed with exit status ${rc}")
endif()
