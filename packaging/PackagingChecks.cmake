# Helpers shared by the install and package checks.

# The files that an installation holds, relative to the prefix, for the given bin and share
# folders, application id and icon sizes: the program, its desktop entry, its AppStream metadata,
# its copyright file, its changelog, its manual page and its icons.
function(zodara_expected_files out bindir datadir app_id icon_sizes)
  set(files
      ${bindir}/zodara
      ${datadir}/applications/${app_id}.desktop
      ${datadir}/metainfo/${app_id}.metainfo.xml
      ${datadir}/doc/zodara/copyright
      ${datadir}/doc/zodara/changelog.gz
      ${datadir}/man/man1/zodara.1.gz
      ${datadir}/icons/hicolor/scalable/apps/${app_id}.svg)
  foreach(size IN LISTS icon_sizes)
    list(APPEND files ${datadir}/icons/hicolor/${size}x${size}/apps/${app_id}.png)
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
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
