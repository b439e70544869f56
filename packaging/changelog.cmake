# Installs /usr/share/doc/<package>/changelog.Debian.gz: one entry for this
# version (the commit it is built from), signed by the maintainer who makes the package (MQ_PACKAGE_MAINTAINER,
# see cpack-maintainer.cmake) on the day it is made (or SOURCE_DATE_EPOCH's).
# An installation without a maintainer (cmake --install) has no changelog.
if("$ENV{MQ_PACKAGE_MAINTAINER}" STREQUAL "")
  message(STATUS "No MQ_PACKAGE_MAINTAINER: no changelog.Debian.gz")
  return()
endif()
string(TIMESTAMP day "%a, %d %b %Y %H:%M:%S +0000" UTC)
file(MAKE_DIRECTORY "${MQ_CHANGELOG_DIR}")
set(changelog "${MQ_CHANGELOG_DIR}/changelog.Debian")
if(MQ_VERSION_COMMIT STREQUAL "")
  set(built "不在 git 中的源代码的构建")
else()
  set(built "提交 ${MQ_VERSION_COMMIT}（${MQ_VERSION_DATE}）的构建")
endif()
file(WRITE "${changelog}" "${MQ_PACKAGE} (${MQ_VERSION}) unstable; urgency=medium

  * 穆桥快递打印 ${MQ_UPSTREAM_VERSION}：${built}。

 -- $ENV{MQ_PACKAGE_MAINTAINER}  ${day}
")
execute_process(COMMAND gzip -9nf "${changelog}" COMMAND_ERROR_IS_FATAL ANY)
file(INSTALL "${changelog}.gz" DESTINATION "${CMAKE_INSTALL_PREFIX}/${MQ_DOC_DIR}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
