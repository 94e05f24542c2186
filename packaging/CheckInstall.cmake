# Installs the build in BUILD_DIR into a fresh PREFIX and checks what lands there: exactly the
# expected files, a real program, icons of the sizes their folders promise, a desktop entry that
# names the installed program and icon, metadata whose desktop entry is installed, and a
# copyright file that holds the licence.
# Takes BUILD_DIR, PREFIX, BINDIR, DATADIR, APPSTREAMCLI, APP_ID, ICON_SIZES and LICENSE.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/PackagingChecks.cmake)

file(REMOVE_RECURSE ${PREFIX})
zodara_run(ignored ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX})

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE ${PREFIX} ${PREFIX}/*)
zodara_expected_files(expected ${BINDIR} ${DATADIR} ${APP_ID} "${ICON_SIZES}")
zodara_expect_same_files("cmake --install" "${expected}" "${installed}")

file(READ ${PREFIX}/${BINDIR}/zodara magic LIMIT 4 HEX)
if(NOT magic STREQUAL "7f454c46")
  message(FATAL_ERROR "${BINDIR}/zodara is not an ELF program")
endif()
execute_process(COMMAND test -x ${PREFIX}/${BINDIR}/zodara RESULT_VARIABLE not_executable)
if(not_executable)
  message(FATAL_ERROR "${BINDIR}/zodara is not executable")
endif()

# A PNG holds its width and height as 32-bit big-endian numbers at offset 16.
set(hicolor ${PREFIX}/${DATADIR}/icons/hicolor)
foreach(size IN LISTS ICON_SIZES)
  set(icon ${hicolor}/${size}x${size}/apps/${APP_ID}.png)
  file(READ ${icon} header LIMIT 24 HEX)
  string(SUBSTRING "${header}" 0 16 signature)
  string(SUBSTRING "${header}" 32 8 width)
  string(SUBSTRING "${header}" 40 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT signature STREQUAL "89504e470d0a1a0a" OR NOT width EQUAL size OR NOT height EQUAL size)
    message(FATAL_ERROR "${icon} is not a ${size}x${size} PNG (it is ${width}x${height})")
  endif()
endforeach()
file(READ ${hicolor}/scalable/apps/${APP_ID}.svg svg)
if(NOT svg MATCHES "<svg[ \t\r\n>]")
  message(FATAL_ERROR "the scalable icon is not an SVG picture")
endif()

file(STRINGS ${PREFIX}/${DATADIR}/applications/${APP_ID}.desktop entry)
if(NOT "Exec=zodara" IN_LIST entry OR NOT "Icon=${APP_ID}" IN_LIST entry)
  message(FATAL_ERROR "the desktop entry does not start zodara with the ${APP_ID} icon")
endif()

# The copyright file holds every line of LICENSE, in Debian's form.
file(STRINGS ${LICENSE} license_lines REGEX ".")
file(READ ${PREFIX}/${DATADIR}/doc/zodara/copyright copyright)
foreach(line IN LISTS license_lines)
  string(FIND "${copyright}" "\n ${line}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the copyright file lacks the licence's line \"${line}\":\n${copyright}")
  endif()
endforeach()

# Checks the metadata against the installed tree: its desktop entry must be installed beside it.
zodara_run(ignored ${APPSTREAMCLI} validate-tree --no-net ${PREFIX})

file(REMOVE_RECURSE ${PREFIX})
