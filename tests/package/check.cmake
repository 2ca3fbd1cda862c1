# Installs the tree BUILD, then builds and runs this folder's programs against what was installed.

set(work ${BUILD}/package-check)
set(prefix ${work}/prefix)

function(run)
  execute_process(COMMAND ${ARGN} WORKING_DIRECTORY ${work}
                  OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${ARGN}: ${result}\n${output}")
  endif()
endfunction()

file(REMOVE_RECURSE ${work})
file(MAKE_DIRECTORY ${work})
run(${CMAKE_COMMAND} --install ${BUILD} --prefix ${prefix})
run(${CMAKE_COMMAND} -S ${CMAKE_CURRENT_LIST_DIR} -B ${work}/build -G Ninja -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_CXX_COMPILER=${COMPILER})
run(${CMAKE_COMMAND} --build ${work}/build)
run(${work}/build/washer)
run(${work}/build/linked)
run(${work}/build/generated)
run(${work}/build/loaded ${prefix}/lib/libVYROrvane.so)
