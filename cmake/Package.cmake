# The Debian package of the reader: `cpack -G DEB` in the build folder, or scripts/package. It holds what
# cmake/Install.cmake installs, under /usr.

set(PACKAGE_MAINTAINER "Tavelo developers <tavelo@example.org>" CACHE STRING "Who the Debian package names as its maintainer")

set(CPACK_PACKAGE_NAME tavelo)
set(CPACK_PACKAGE_VENDOR Tavelo)
set(CPACK_PACKAGE_CONTACT "${PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "full-screen reader for school textbooks")
set(CPACK_PACKAGE_DESCRIPTION
    "Tavelo shows a school textbook as a spread of two pages, in Albanian or English. A pupil or a teacher signs in\
 to the publisher's service, downloads the books of the account and reads them offline, draws on the pages,\
 searches them, plays their sound, video and quizzes, adds bookmarks, notes and marks, and shares explanations.")
set(CPACK_STRIP_FILES ON)
set(CPACK_GENERATOR DEB)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries that the program and its two modules link, libmpv and Qt WebEngine among them, come from
# dpkg-shlibdeps. Qt loads its window system plugin and QtKeychain its secret service at run time, unseen by it.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsecret-1-0, xdg-utils")

include(CPack)
