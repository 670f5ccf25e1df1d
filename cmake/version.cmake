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
string(TIMESTAMP TESSELLA_BUILD_YEAR "%Y" UTC)

# Who makes the program and where users reach them: shown in the About box. A packager sets
# the real pages; the defaults lie in a domain reserved for examples.
set(TESSELLA_MAKER "Tessella developers" CACHE STRING "Maker named in the About box")
set(TESSELLA_WEB_SITE "https://tessella.example.org/" CACHE STRING "The product's web site")
set(TESSELLA_SOURCE_PAGE "https://tessella.example.org/source/" CACHE STRING
    "The page of the product's source code")
set(TESSELLA_MAIL_ADDRESS "tessella@example.org" CACHE STRING "Mail address for the makers")
set(TESSELLA_COPYRIGHT "© ${TESSELLA_BUILD_YEAR} ${TESSELLA_MAKER}")

# configure_file leaves an unchanged header untouched.
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${CMAKE_BINARY_DIR}/generated/version.h @ONLY)
add_library(tessella_version INTERFACE)
target_include_directories(tessella_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
