# Copies SOURCE to DESTINATION only when DESTINATION does not exist yet, so that a file the
# user has changed since is never replaced.
# Run as: cmake -DSOURCE=... -DDESTINATION=... -P copy_if_missing.cmake
if(NOT EXISTS "${DESTINATION}")
  file(COPY_FILE "${SOURCE}" "${DESTINATION}")
endif()
