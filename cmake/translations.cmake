# The message catalogue. Texts are looked up with their English text as key: in the sources
# through Tr("...") and TrNoop("..."), in the Designer forms as their <string> texts.
#  - tessella_pot (on demand) rewrites resources/po/tessella.pot from the sources;
#  - every resources/po/<lang>.po is compiled into bin/locale/<lang>/LC_MESSAGES/tessella.mo;
#  - the tests po.* check that the template is current and every catalogue complete.
# Run as a script (cmake -P) it writes a template: -DOUTPUT=<file> [-DSHIPPED=<file> to check it].

set(TESSELLA_TEXT_FOLDERS core macros barcode processing watermark batch app cli)

# Writes the template of every text of the sources into output.
function(tessella_write_pot source_dir output xgettext)
  set(cpp_files)
  set(ui_files)
  foreach(folder IN LISTS TESSELLA_TEXT_FOLDERS)
    file(GLOB_RECURSE found RELATIVE ${source_dir}
         ${source_dir}/${folder}/*.cpp ${source_dir}/${folder}/*.h)
    list(APPEND cpp_files ${found})
    file(GLOB_RECURSE found RELATIVE ${source_dir} ${source_dir}/${folder}/*.ui)
    list(APPEND ui_files ${found})
  endforeach()
  list(SORT cpp_files)
  list(SORT ui_files)
  list(JOIN cpp_files "\n" cpp_list)
  list(JOIN ui_files "\n" ui_list)
  file(WRITE ${output}.cpp-files "${cpp_list}\n")
  file(WRITE ${output}.ui-files "${ui_list}\n")

  # No locations and sorted entries: the template changes only when a text does.
  set(common --from-code=UTF-8 --no-location --sort-output --no-wrap
      --package-name=Tessella "--copyright-holder=${MAKER}"
      "--msgid-bugs-address=${BUGS_ADDRESS}" -o ${output})
  execute_process(
    COMMAND ${xgettext} ${common} --language=C++ -k -kTr -kTrNoop -f ${output}.cpp-files
    WORKING_DIRECTORY ${source_dir} RESULT_VARIABLE sources_failed)
  # The forms are XML; qt-ui.its picks their texts.
  set(forms_failed 0)
  if(ui_files AND NOT sources_failed)
    execute_process(
      COMMAND ${xgettext} ${common} --its=${source_dir}/resources/po/qt-ui.its -j
              -f ${output}.ui-files
      WORKING_DIRECTORY ${source_dir} RESULT_VARIABLE forms_failed)
  endif()
  file(REMOVE ${output}.cpp-files ${output}.ui-files)
  if(sources_failed OR forms_failed)
    message(FATAL_ERROR "xgettext could not read the sources")
  endif()

  # The creation date would make every run differ.
  file(READ ${output} pot)
  string(REGEX REPLACE "\"POT-Creation-Date: [^\"]*\"\n" "" pot "${pot}")
  string(REPLACE "charset=CHARSET" "charset=UTF-8" pot "${pot}")
  file(WRITE ${output} "${pot}")
endfunction()

if(CMAKE_SCRIPT_MODE_FILE)
  get_filename_component(source_dir ${CMAKE_CURRENT_LIST_DIR}/.. ABSOLUTE)
  find_program(XGETTEXT xgettext REQUIRED)
  tessella_write_pot(${source_dir} ${OUTPUT} ${XGETTEXT})
  if(SHIPPED)
    # The same texts both ways; comments and order do not matter.
    find_program(MSGCMP msgcmp REQUIRED)
    foreach(pair "${SHIPPED};${OUTPUT}" "${OUTPUT};${SHIPPED}")
      list(GET pair 0 defined)
      list(GET pair 1 used)
      execute_process(COMMAND ${MSGCMP} --use-untranslated ${defined} ${used}
                      RESULT_VARIABLE differs)
      if(differs)
        message(FATAL_ERROR "${SHIPPED} does not hold the texts of the sources; "
                            "rebuild it with: cmake --build <build folder> --target tessella_pot")
      endif()
    endforeach()
  endif()
  return()
endif()

find_program(XGETTEXT xgettext REQUIRED)
find_program(MSGFMT msgfmt REQUIRED)
find_program(MSGCMP msgcmp REQUIRED)
find_program(MSGMERGE msgmerge REQUIRED)

set(TESSELLA_POT ${CMAKE_SOURCE_DIR}/resources/po/tessella.pot)
set(pot_header "-DMAKER=${TESSELLA_MAKER}" "-DBUGS_ADDRESS=${TESSELLA_MAIL_ADDRESS}")
add_custom_target(tessella_pot
  COMMAND ${CMAKE_COMMAND} -DOUTPUT=${TESSELLA_POT} ${pot_header} -P ${CMAKE_CURRENT_LIST_FILE}
  COMMENT "Collecting the texts of the sources into resources/po/tessella.pot")

file(GLOB TESSELLA_PO_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/resources/po/*.po)
set(mo_files)
foreach(po IN LISTS TESSELLA_PO_FILES)
  get_filename_component(lang ${po} NAME_WE)
  set(mo ${TESSELLA_BIN_DIR}/locale/${lang}/LC_MESSAGES/tessella.mo)
  add_custom_command(OUTPUT ${mo}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${TESSELLA_BIN_DIR}/locale/${lang}/LC_MESSAGES
    COMMAND ${MSGFMT} --check -o ${mo} ${po}
    DEPENDS ${po}
    COMMENT "Compiling the ${lang} message catalogue")
  list(APPEND mo_files ${mo})
endforeach()
add_custom_target(tessella_translations ALL DEPENDS ${mo_files})
# The programs (and through them the tests) find their catalogues beside them.
add_dependencies(tessella-cli tessella_translations)
if(TARGET tessella)
  add_dependencies(tessella tessella_translations)
endif()

# Brings every catalogue in line with the template; new texts come in untranslated.
add_custom_target(tessella_po_update)
foreach(po IN LISTS TESSELLA_PO_FILES)
  add_custom_command(TARGET tessella_po_update POST_BUILD
    COMMAND ${MSGMERGE} --quiet --update --backup=none --no-wrap --no-location
            ${po} ${TESSELLA_POT})
endforeach()

if(TESSELLA_BUILD_TESTS)
  enable_testing()
  add_test(NAME po.template_current
    COMMAND ${CMAKE_COMMAND} -DOUTPUT=${CMAKE_BINARY_DIR}/po/tessella.pot -DSHIPPED=${TESSELLA_POT}
            ${pot_header} -P ${CMAKE_CURRENT_LIST_FILE})
  foreach(po IN LISTS TESSELLA_PO_FILES)
    get_filename_component(lang ${po} NAME_WE)
    # Every text of the template translated; untranslated and fuzzy entries count as missing.
    add_test(NAME po.${lang}_complete COMMAND ${MSGCMP} ${po} ${TESSELLA_POT})
  endforeach()
endif()
