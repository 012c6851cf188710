# Plays one scenario headless in a fresh data folder; fail_* scenarios pass only when the game exits 1.
# RUNNER, when given, runs EXE (the web build under node: "node;--no-experimental-fetch").
file(REMOVE_RECURSE ${DATA})
file(MAKE_DIRECTORY ${DATA})
# A scenario may start from a save of its own: NAME.save.json beside it.
get_filename_component(dir ${SCRIPT} DIRECTORY)
if(EXISTS ${dir}/${NAME}.save.json)
  file(COPY_FILE ${dir}/${NAME}.save.json ${DATA}/persistentInfo.json)
endif()
# … and a stacking record of its own: NAME.merge.json.
if(EXISTS ${dir}/${NAME}.merge.json)
  file(COPY_FILE ${dir}/${NAME}.merge.json ${DATA}/MergePlayerData.json)
endif()
# … and extra options of its own: NAME.args beside it, on one line (e.g. --host-sim videos-fail).
set(extra "")
if(EXISTS ${dir}/${NAME}.args)
  file(STRINGS ${dir}/${NAME}.args extra LIMIT_COUNT 1)
  separate_arguments(extra UNIX_COMMAND "${extra}")
endif()
# Scenarios read the game's own language unless their .args ask for another (--lang en).
execute_process(COMMAND ${RUNNER} ${EXE} --headless --seed 7 --lang zh --data-dir ${DATA} ${extra} --script ${SCRIPT}
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
if(NAME MATCHES "^fail_")
  if(NOT rc EQUAL 1)
    message(FATAL_ERROR "expected exit status 1 from a failing scenario, got ${rc}")
  endif()
elseif(NOT rc EQUAL 0)
  message(FATAL_ERROR "scenario failed with exit status ${rc}")
endif()
