# Puts the default settings beside the program unless a settings file is already there: the player's own choices
# are never overwritten by a build.
#   cmake -DSOURCE=<default Config.vrl> -DDESTINATION=<Config.vrl beside the program> -P CopyIfMissing.cmake
if(NOT EXISTS "${DESTINATION}")
    file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
