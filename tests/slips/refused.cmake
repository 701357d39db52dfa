# Builds a target that holds a slip, and passes only if the compiler refuses the slip's own line for its types rather
# than for a name that does not exist.
#   cmake -DBUILD_DIR=... -DTARGET=... -DSLIP=n -P refused.cmake
execute_process(COMMAND ${CMAKE_COMMAND} --build ${BUILD_DIR} --target ${TARGET}
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
    message(FATAL_ERROR "Slip ${SLIP} compiled, but a window's table must refuse it")
endif()
if(NOT output MATCHES "slips\\.cpp:[0-9]+")
    message(FATAL_ERROR "The build of slip ${SLIP} failed before it reached the slip:\n${output}")
endif()
if(output MATCHES "is not a member of|was not declared|has no member named")
    message(FATAL_ERROR "Slip ${SLIP} names something that does not exist:\n${output}")
endif()
message(STATUS "Slip ${SLIP} is refused")
