# The build's layout step puts the shipped file into an empty place and never replaces a file
# that is already there. Run as: cmake -DSCRIPT=<copy_if_missing.cmake> -DWORK=<folder> -P this
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
file(WRITE "${WORK}/shipped.ini" "shipped")

function(lay_out destination)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${WORK}/shipped.ini -DDESTINATION=${destination} -P ${SCRIPT}
                  RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "the layout step failed for ${destination}")
  endif()
endfunction()

function(expect_content file expected)
  file(READ "${file}" content)
  if(NOT content STREQUAL expected)
    message(FATAL_ERROR "${file} holds '${content}', expected '${expected}'")
  endif()
endfunction()

lay_out(${WORK}/missing.ini)
expect_content(${WORK}/missing.ini "shipped")

file(WRITE "${WORK}/user.ini" "the user's own")
lay_out(${WORK}/user.ini)
expect_content(${WORK}/user.ini "the user's own")

file(WRITE "${WORK}/empty.ini" "")
lay_out(${WORK}/empty.ini)
expect_content(${WORK}/empty.ini "")
