# The version of this build, the same in the package, --version and the about box:
# the release (project() VERSION), then "+git<commits>.<commit>" from the git
# history the build is configured in: the number of commits up to HEAD grows with
# every commit, so a later build's package installs over an earlier one's. A
# source tree without git history (a tarball) builds "<release>~nogit", which
# sorts before every build from git of the same release; a shallow clone, whose
# commits cannot be counted, builds "<release>~shallow.<commit>". MQ_VERSION_DATE is the
# day of that commit (or of the configure run without git).
# Sets MQ_VERSION, MQ_VERSION_DATE and MQ_VERSION_COMMIT (the commit's short id,
# empty without git); a new commit configures again.
set(MQ_VERSION "${PROJECT_VERSION}~nogit")
set(MQ_VERSION_COMMIT "")
string(TIMESTAMP MQ_VERSION_DATE "%Y-%m-%d" UTC)
find_package(Git QUIET)
if(GIT_FOUND)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --absolute-git-dir
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} RESULT_VARIABLE no_git OUTPUT_VARIABLE git_dir
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
endif()
if(GIT_FOUND AND NOT no_git)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-list --count HEAD
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE commits OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --short=7 HEAD
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  set(MQ_VERSION_COMMIT ${commit})
  execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%cd --date=format-local:%Y-%m-%d HEAD
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE MQ_VERSION_DATE OUTPUT_STRIP_TRAILING_WHITESPACE
    COMMAND_ERROR_IS_FATAL ANY)
  execute_process(COMMAND ${GIT_EXECUTABLE} rev-parse --is-shallow-repository
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR} OUTPUT_VARIABLE shallow OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(shallow STREQUAL "true")
    # A shallow clone does not hold the commits to count: its build names the
    # commit and sorts as one without history.
    set(MQ_VERSION "${PROJECT_VERSION}~shallow.${commit}")
    message(STATUS "The git history is shallow (git fetch --unshallow gives the count of commits)")
  else()
    set(MQ_VERSION "${PROJECT_VERSION}+git${commits}.${commit}")
  endif()
  # A commit, a checkout or a switch of branch moves HEAD's log: configure again.
  foreach(moved HEAD logs/HEAD)
    if(CMAKE_SCRIPT_MODE_FILE)
      break() # read as a script: nothing to configure
    endif()
    if(EXISTS "${git_dir}/${moved}")
      set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${git_dir}/${moved}")
    endif()
  endforeach()
endif()
# A build made to stand for another version (the package test makes an earlier
# package to install the current one over it): MQ_VERSION_OVERRIDE.
set(MQ_VERSION_OVERRIDE "" CACHE STRING "The version of this build instead of the one taken from git")
if(NOT MQ_VERSION_OVERRIDE STREQUAL "")
  set(MQ_VERSION "${MQ_VERSION_OVERRIDE}")
endif()
message(STATUS "Version: ${MQ_VERSION} (${MQ_VERSION_DATE})")
