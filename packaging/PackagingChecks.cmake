# Helpers shared by the install and package checks.

# The files that an installation holds, relative to the prefix, for the given bin and share
# folders: the program, its desktop entry, its AppStream metadata and its three icons.
function(zodara_expected_files out bindir datadir)
  set(${out}
      ${bindir}/zodara
      ${datadir}/applications/com.example.Zodara.desktop
      ${datadir}/icons/hicolor/256x256/apps/com.example.Zodara.png
      ${datadir}/icons/hicolor/32x32/apps/com.example.Zodara.png
      ${datadir}/icons/hicolor/scalable/apps/com.example.Zodara.svg
      ${datadir}/metainfo/com.example.Zodara.metainfo.xml
      PARENT_SCOPE)
endfunction()

# Fails unless the two lists hold the same items, naming what is missing and what is extra.
function(zodara_expect_same_files what expected actual)
  list(SORT expected)
  list(SORT actual)
  if(NOT expected STREQUAL actual)
    set(missing ${expected})
    list(REMOVE_ITEM missing ${actual})
    set(extra ${actual})
    list(REMOVE_ITEM extra ${expected})
    list(JOIN missing "\n  " missing)
    list(JOIN extra "\n  " extra)
    message(FATAL_ERROR "${what}: wrong files\nmissing:\n  ${missing}\nunexpected:\n  ${extra}")
  endif()
endfunction()

# Runs a command, fails with its output unless it succeeds, and returns its standard output.
function(zodara_run out)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    list(JOIN ARGN " " command)
    message(FATAL_ERROR "${command} failed (${result}):\n${output}${errors}")
  endif()
  set(${out} "${output}" PARENT_SCOPE)
endfunction()
