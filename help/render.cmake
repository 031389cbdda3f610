# cmake -DCMARK=... -DIN=page.md -DOUT=page.html -DTEMPLATE=page.html.in -P render.cmake
# One manual page: cmark-gfm's HTML of the Markdown inside the suite's page frame, titled by the
# page's first heading.
execute_process(COMMAND ${CMARK} --extension table ${IN} OUTPUT_VARIABLE BODY RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmark failed on ${IN}")
endif()
file(STRINGS ${IN} first LIMIT_COUNT 1 REGEX "^# ")
string(REGEX REPLACE "^# " "" TITLE "${first}")
configure_file(${TEMPLATE} ${OUT} @ONLY)
