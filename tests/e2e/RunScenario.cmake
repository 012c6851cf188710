# Plays one scenario headless in a fresh data folder; fail_* scenarios pass only when the game exits 1.
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
# A scenario may start from a save of its own: NAME.save.json beside it.
get_filename_component(dir ${SCRIPT} DIRECTORY)
if(EXISTS ${dir}/${NAME}.save.json)
  file(COPY_FILE ${dir}/${NAME}.save.json ${DATA}/persistentInfo.json)
endif()
# ... and options of its own: NAME.args beside it (for example "--host-sim withdraw-fail").
set(extra)
if(EXISTS ${dir}/${NAME}.args)
  file(READ ${dir}/${NAME}.args extra)
  separate_arguments(extra UNIX_COMMAND "${extra}")
endif()
execute_process(COMMAND ${EXE} --headless --seed 7 --data-dir ${DATA} ${extra} --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NAME MATCHES "^fail_")
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "expected exit status 1 from a failing scenario, got ${rc}")
  endif()
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario failed with exit status ${rc}")
endif()
