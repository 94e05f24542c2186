# Builds the Debian package of the build in BUILD_DIR into a fresh OUTPUT_DIR and checks its
# name, its control fields, the libraries that dpkg-shlibdeps found, its contents, what Debian's
# own checker (lintian) says of it, and that `man zodara` shows its manual page.
# Takes BUILD_DIR, OUTPUT_DIR, VERSION, DPKG, DPKG_DEB, LINTIAN, MAN, APP_ID and ICON_SIZES.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/PackagingChecks.cmake)

get_filename_component(cmake_bin ${CMAKE_COMMAND} DIRECTORY)
file(REMOVE_RECURSE ${OUTPUT_DIR})
zodara_run(ignored ${cmake_bin}/cpack -G DEB --config ${BUILD_DIR}/CPackConfig.cmake -B ${OUTPUT_DIR})

zodara_run(arch ${DPKG} --print-architecture)
string(STRIP "${arch}" arch)
file(GLOB packages ${OUTPUT_DIR}/*.deb)
set(package ${OUTPUT_DIR}/zodara_${VERSION}_${arch}.deb)
if(NOT packages STREQUAL package)
  message(FATAL_ERROR "expected only ${package}, cpack made: ${packages}")
endif()

zodara_run(info ${DPKG_DEB} -I ${package})
foreach(field IN ITEMS "Package: zodara" "Version: ${VERSION}" "Architecture: ${arch}"
                       "Section: utils" "Maintainer: [^\n]+@" "Description: [^\n]+\n [^\n]+")
  if(NOT info MATCHES "\n ${field}")
    message(FATAL_ERROR "the package lacks \"${field}\":\n${info}")
  endif()
endforeach()
# The libraries that the program links come from dpkg-shlibdeps, each with a lowest version.
if(NOT info MATCHES "\n Depends: ([^\n]*)")
  message(FATAL_ERROR "the package has no dependencies:\n${info}")
endif()
set(depends "${CMAKE_MATCH_1}")
foreach(library IN ITEMS libqt6widgets6 libqt6gui6 libqt6core6 libstdc\\+\\+6 libc6)
  if(NOT depends MATCHES "(^|, )${library} \\(>= [^)]+\\)")
    message(FATAL_ERROR "the package does not depend on ${library}: Depends: ${depends}")
  endif()
endforeach()

zodara_run(contents ${DPKG_DEB} -c ${package})
string(REPLACE "\n" ";" lines "${contents}")
set(files)
foreach(line IN LISTS lines)
  if(line MATCHES "^-[^ ]+ ([^ ]+) .* \\./usr/(.+)$")
    list(APPEND files "${CMAKE_MATCH_2}")
    if(NOT CMAKE_MATCH_1 STREQUAL "root/root")
      message(FATAL_ERROR "the package holds a file not owned by root: ${line}")
    endif()
  elseif(line MATCHES "^[^d]")
    message(FATAL_ERROR "the package holds something unexpected: ${line}")
  endif()
endforeach()
zodara_expected_files(expected bin share ${APP_ID} "${ICON_SIZES}")
zodara_expect_same_files("the package" "${expected}" "${files}")
if(NOT contents MATCHES "\n-rwxr-xr-x [^\n]* \\./usr/bin/zodara\n")
  message(FATAL_ERROR "the package's zodara is not an executable program:\n${contents}")
endif()

# Every tag counts, down to the informational and pedantic ones.
zodara_run(tags ${LINTIAN} -I --pedantic --fail-on error,warning,info,pedantic ${package})
if(NOT tags STREQUAL "")
  message(FATAL_ERROR "lintian says of the package:\n${tags}")
endif()

# The manual page as `man zodara` finds it once the package is installed, read with man's
# warnings on.
set(unpacked ${OUTPUT_DIR}/unpacked)
zodara_run(ignored ${DPKG_DEB} -x ${package} ${unpacked})
execute_process(COMMAND ${CMAKE_COMMAND} -E env MANPATH=${unpacked}/usr/share/man MANWIDTH=80
                        ${MAN} --warnings zodara
                RESULT_VARIABLE result OUTPUT_VARIABLE page ERROR_VARIABLE warnings)
if(NOT result EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "man zodara failed (${result}):\n${warnings}")
endif()
foreach(heading IN ITEMS NAME SYNOPSIS DESCRIPTION OPTIONS FILES)
  if(NOT page MATCHES "(^|\n)${heading}\n")
    message(FATAL_ERROR "man zodara shows no ${heading} section:\n${page}")
  endif()
endforeach()
if(NOT page MATCHES "zodara - [^\n]+\n")
  message(FATAL_ERROR "man zodara does not name the program:\n${page}")
endif()

file(REMOVE_RECURSE ${OUTPUT_DIR})
