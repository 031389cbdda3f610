# cmake -DCMARK=... -DIN=page.md -DOUT=page.html -DTEMPLATE=page.html.in -DPICTURES=dir
#       -P render.cmake
# One manual page: cmark-gfm's HTML of the Markdown inside the suite's page frame, titled by the
# page's first heading. A picture (pictures/NAME.png below PICTURES) is given its size, scaled
# down to the help window's width, so a wide window does not make the page scroll sideways.
execute_process(COMMAND ${CMARK} --extension table ${IN} OUTPUT_VARIABLE BODY RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
    message(FATAL_ERROR "cmark failed on ${IN}")
endif()
file(STRINGS ${IN} first LIMIT_COUNT 1 REGEX "^# ")
string(REGEX REPLACE "^# " "" TITLE "${first}")

# The widest picture the help window shows without a sideways scroll bar, in pixels.
set(widest 580)
string(REGEX MATCHALL "<img src=\"pictures/[A-Za-z0-9_]+[.]png\"" images "${BODY}")
list(REMOVE_DUPLICATES images)
foreach(img ${images})
    string(REGEX REPLACE "^<img src=\"(.*)\"$" "\\1" rel "${img}")
    set(png ${PICTURES}/${rel})
    if(NOT EXISTS ${png})
        message(FATAL_ERROR "${IN}: ${rel} was not made")
    endif()
    # A PNG's width and height are the big-endian words at bytes 16 and 20.
    file(READ ${png} w HEX OFFSET 16 LIMIT 4)
    file(READ ${png} h HEX OFFSET 20 LIMIT 4)
    math(EXPR w "0x${w}")
    math(EXPR h "0x${h}")
    if(w GREATER widest)
        math(EXPR h "(${h} * ${widest} + ${w} / 2) / ${w}")
        set(w ${widest})
    endif()
    string(REPLACE "${img}" "${img} width=\"${w}\" height=\"${h}\"" BODY "${BODY}")
endforeach()
configure_file(${TEMPLATE} ${OUT} @ONLY)
