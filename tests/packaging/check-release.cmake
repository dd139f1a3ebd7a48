# Checks that the newest release of the metainfo and the newest entry of the Debian change log are
# the project's version and release date.
# Usage: cmake -DVERSION=1.1 -DDATE=2026-12-15 -DMETAINFO=FILE -DCHANGELOG=FILE -P check-release.cmake

set(failed FALSE)
macro(expect what got want)
  if(NOT "${got}" STREQUAL "${want}")
    message(SEND_ERROR "${what} is \"${got}\", the project's is \"${want}\"")
    set(failed TRUE)
  endif()
endmacro()

# The metainfo lists its releases newest first: <release version="1.1" date="2026-12-15">.
file(READ "${METAINFO}" metainfo)
if(NOT metainfo MATCHES "<release version=\"([^\"]*)\" date=\"([^\"]*)\"")
  message(FATAL_ERROR "${METAINFO}: no <release version=... date=...>")
endif()
expect("the metainfo's newest release version" "${CMAKE_MATCH_1}" "${VERSION}")
expect("the metainfo's newest release date" "${CMAKE_MATCH_2}" "${DATE}")

# The change log's newest entry comes first: "tarvelon (1.1) unstable; ..." and its trailer line
# " -- Name <mail>  Tue, 15 Dec 2026 12:00:00 +0000".
file(READ "${CHANGELOG}" changelog)
if(NOT changelog MATCHES "^tarvelon \\(([^)]*)\\)")
  message(FATAL_ERROR "${CHANGELOG}: the first line names no version")
endif()
expect("the change log's newest version" "${CMAKE_MATCH_1}" "${VERSION}")
if(NOT changelog MATCHES "\n -- [^\n]*>  ([A-Z][a-z][a-z]), ([0-9][0-9]?) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
  message(FATAL_ERROR "${CHANGELOG}: no trailer line with a date")
endif()
set(weekday ${CMAKE_MATCH_1})
set(day ${CMAKE_MATCH_2})
set(month_name ${CMAKE_MATCH_3})
set(year ${CMAKE_MATCH_4})
set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
list(FIND months "${month_name}" month)
math(EXPR month "${month} + 1")
if(day LESS 10)
  set(day 0${day})
endif()
if(month LESS 10)
  set(month 0${month})
endif()
expect("the change log's newest date" "${year}-${month}-${day}" "${DATE}")
# The weekday too: Debian's tools refuse a change log date whose weekday is wrong.
execute_process(COMMAND ${CMAKE_COMMAND} -E env LC_ALL=C date -u -d "${DATE}" +%a
                OUTPUT_VARIABLE want_weekday OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
expect("the change log's weekday" "${weekday}" "${want_weekday}")

if(failed)
  message(FATAL_ERROR "the release is written otherwise than the project sets it")
endif()
message(STATUS "metainfo and change log: version ${VERSION} of ${DATE}")
