# Runs HOST from one folder with the LIBRARIES in another, and reads the log. Both names are Chinese, and the host's is
# longer than the 260 characters that Windows once allowed.

file(REMOVE_RECURSE "${WORK}")
string(REPEAT "/宿主-with-a-long-name" 15 long)
set(host_folder "${WORK}${long}")
set(library_folder "${WORK}/模型库")
file(COPY ${LIBRARIES} DESTINATION "${library_folder}")
file(COPY "${HOST}" DESTINATION "${host_folder}")
cmake_path(GET HOST FILENAME host)

# Windows finds the libraries in the current folder by itself.
set(ENV{LD_LIBRARY_PATH} .)
execute_process(COMMAND ${EMULATOR} "${host_folder}/${host}" WORKING_DIRECTORY "${library_folder}"
    COMMAND_ERROR_IS_FATAL ANY)

file(READ "${library_folder}/QARNModel.log" log)
string(REPLACE "\\" "/" log "${log}")
set(header "^(_ )+_\n[^\n]*${long}/${host}\n[0-9]+年[01][0-9]月[0-3][0-9]日\n\n")
set(line "[0-9:]+--: [A-Za-z ]+ in IsExistComponent \\(line : [0-9]+\\) at QARNConcreteCompSection.cpp\n$")
if(NOT log MATCHES "${header}${line}")
    message(FATAL_ERROR "The log reads:\n${log}")
endif()
