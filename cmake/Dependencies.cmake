# Every library comes from Debian's packages (scripts/install-deps installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VELMO_PKG REQUIRED IMPORTED_TARGET
  libcjson zlib minizip libcurl libpng libjpeg libwebp libcrypto)
if(NOT EXISTS /usr/include/rapidxml/rapidxml.hpp)
  message(FATAL_ERROR "RapidXML is missing: run scripts/install-deps")
endif()
add_library(velmo_deps INTERFACE)
target_link_libraries(velmo_deps INTERFACE PkgConfig::VELMO_PKG)
target_include_directories(velmo_deps SYSTEM INTERFACE /usr/include/rapidxml)
add_library(velmo::deps ALIAS velmo_deps)
