# The version values of the About box and --version. The build time is the time of the last
# commit (or SOURCE_DATE_EPOCH when set), so the header changes only with the sources and an
# ordinary rebuild relinks nothing.
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(epoch $ENV{SOURCE_DATE_EPOCH})
else()
  find_package(Git QUIET)
  if(GIT_FOUND)
    execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                    WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
                    OUTPUT_VARIABLE epoch OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  endif()
endif()
if(epoch)
  set(ENV{SOURCE_DATE_EPOCH} ${epoch})
endif()
string(TIMESTAMP TESSELLA_BUILD_TIME "%Y-%m-%d %H:%M:%S" UTC)
# configure_file leaves an unchanged header untouched.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)
add_library(tessella_version INTERFACE)
target_include_directories(tessella_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
