# Read by CPack when it makes the package: the maintainer is the person who
# builds it, given in the environment (scripts/package.sh sets
# MQ_PACKAGE_MAINTAINER from itself or from DEBFULLNAME and DEBEMAIL). There is
# no default: a made-up address is no way to reach anyone.
if("$ENV{MQ_PACKAGE_MAINTAINER}" STREQUAL "")
  message(FATAL_ERROR "No maintainer given for the package: make it with scripts/package.sh, "
    "giving MQ_PACKAGE_MAINTAINER=\"Name <address>\" or DEBFULLNAME and DEBEMAIL")
endif()
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "$ENV{MQ_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_CONTACT "$ENV{MQ_PACKAGE_MAINTAINER}")
