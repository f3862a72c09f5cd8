# The default settings are laid beside the program when there are none, and never over the player's own.
#   cmake -DSOURCE=<default Config.vrl> -DSCRIPT=<CopyIfMissing.cmake> -DFOLDER=<scratch folder> -P ...
set(destination "${FOLDER}/Config.vrl")
file(REMOVE_RECURSE "${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")

function(lay_defaults)
    execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE=${SOURCE} -DDESTINATION=${destination} -P ${SCRIPT}
                    RESULT_VARIABLE failed)
    if(failed)
        message(FATAL_ERROR "the default settings step failed")
    endif()
endfunction()

lay_defaults()
file(READ "${SOURCE}" defaults HEX)
file(READ "${destination}" laid HEX)
if(NOT laid STREQUAL defaults)
    message(FATAL_ERROR "no settings beside the program: the defaults must be laid there unchanged")
endif()

set(players " 3 \r\n 0 \r\n 45 \r\n")
file(WRITE "${destination}" "${players}")
file(READ "${destination}" written HEX)
lay_defaults()
file(READ "${destination}" kept HEX)
if(NOT kept STREQUAL written)
    message(FATAL_ERROR "the player's settings were overwritten")
endif()
