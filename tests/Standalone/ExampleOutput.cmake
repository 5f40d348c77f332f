# Runs HOST and compares what it prints with the file EXPECTED.

execute_process(COMMAND ${EMULATOR} "${HOST}" OUTPUT_VARIABLE printed COMMAND_ERROR_IS_FATAL ANY)
file(READ "${EXPECTED}" expected)
if(NOT printed STREQUAL expected)
    message(FATAL_ERROR "The example printed:\n${printed}")
endif()
