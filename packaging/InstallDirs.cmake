# Where an install puts Tarvelon's files, in one place for the install rules (packaging/), the
# programs that name them (tools/) and the install checks (tests/install). The release's version is
# the project's own (PROJECT_VERSION): the package's, shown by --version, the About notice and the
# manual pages.
# Include it after GNUInstallDirs; the folders are relative to the install prefix unless a folder
# given on the command line is absolute.

set(TARVELON_APP_ID lu.tarvelon.Tarvelon)

# The verb list and the irregular forms.
set(TARVELON_DATA_DIR ${CMAKE_INSTALL_DATADIR}/tarvelon)

# Debian keeps a package's documents, its copyright file included, under doc/<package>. The
# default doc directory is named after the CMake project ("Tarvelon"), so that default is replaced
# by the package's name; a doc directory given on the command line is kept.
if(CMAKE_INSTALL_DOCDIR STREQUAL "${CMAKE_INSTALL_DATAROOTDIR}/doc/${PROJECT_NAME}")
  set(TARVELON_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/tarvelon)
else()
  set(TARVELON_DOC_DIR ${CMAKE_INSTALL_DOCDIR})
endif()
if(IS_ABSOLUTE "${TARVELON_DOC_DIR}")
  set(TARVELON_DOC_FULLDIR ${TARVELON_DOC_DIR})
else()
  set(TARVELON_DOC_FULLDIR ${CMAKE_INSTALL_PREFIX}/${TARVELON_DOC_DIR})
endif()

# The Debian package installs into /usr, whatever prefix the tree was configured with.
set(TARVELON_PACKAGE_PREFIX /usr)
set(TARVELON_PACKAGE_DATA_DIR ${TARVELON_PACKAGE_PREFIX}/${TARVELON_DATA_DIR})
