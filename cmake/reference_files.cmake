# The manual page and the completion scripts of tessella-cli, written by the program itself from
# its option tables (`tessella-cli generate`), so they list exactly the options it takes. They are
# built into build/man and build/completion and installed from there, the manual pages gzipped.
set(TESSELLA_MAN_DIR ${CMAKE_BINARY_DIR}/man)
set(TESSELLA_COMPLETION_DIR ${CMAKE_BINARY_DIR}/completion)
find_program(TESSELLA_GZIP gzip REQUIRED)
set(generated_man ${TESSELLA_MAN_DIR}/tessella-cli.1)
set(generated_completions ${TESSELLA_COMPLETION_DIR}/tessella-cli ${TESSELLA_COMPLETION_DIR}/_tessella-cli
                          ${TESSELLA_COMPLETION_DIR}/tessella-cli.fish)
add_custom_command(
  OUTPUT ${generated_man} ${generated_man}.gz ${TESSELLA_MAN_DIR}/tessella.1 ${TESSELLA_MAN_DIR}/tessella.1.gz
         ${generated_completions}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSELLA_MAN_DIR} ${TESSELLA_COMPLETION_DIR}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:tessella-cli> generate man
          --macros ${CMAKE_SOURCE_DIR}/docs/macro-tags.md ${generated_man}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:tessella-cli> generate bash
          ${TESSELLA_COMPLETION_DIR}/tessella-cli
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:tessella-cli> generate zsh
          ${TESSELLA_COMPLETION_DIR}/_tessella-cli
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:tessella-cli> generate fish
          ${TESSELLA_COMPLETION_DIR}/tessella-cli.fish
  COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/resources/man/tessella.1 ${TESSELLA_MAN_DIR}/tessella.1
  # -n leaves the name and time out, so the same page compresses to the same bytes.
  COMMAND ${TESSELLA_GZIP} -9nkf ${generated_man} ${TESSELLA_MAN_DIR}/tessella.1
  DEPENDS tessella-cli ${CMAKE_SOURCE_DIR}/docs/macro-tags.md ${CMAKE_SOURCE_DIR}/resources/man/tessella.1
  COMMENT "Writing the manual pages and completion scripts from the option tables"
  VERBATIM)
add_custom_target(tessella_reference_files ALL DEPENDS ${generated_man}.gz ${generated_completions})
