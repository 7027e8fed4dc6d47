# Every library comes from Debian's packages (scripts/install-deps installs them).
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(VELMO_PKG REQUIRED IMPORTED_TARGET
  libcjson zlib minizip libcurl libpng libjpeg libwebp libcrypto)
if(NOT EXISTS /usr/include/rapidxml/rapidxml.hpp)
  message(FATAL_ERROR "RapidXML is missing: run scripts/install-deps")
endif()
add_library(velmo_deps INTERFACE)
# A program whose VELMO_LINK_ARCHIVES property is on (the host) takes these from their archives, ahead
# of the shared copies: each shared library is one more file for the loader to map and relocate at every
# start, and with --as-needed the shared copy is then not loaded at all. libcurl, libcrypto, zlib and
# cJSON stay shared (no archive of libcurl's own dependencies; zlib and libcrypto are loaded for libcurl).
set(velmo_archives "")
foreach(name minizip png16 jpeg webp)
  find_library(VELMO_ARCHIVE_${name} NAMES lib${name}.a)
  if(VELMO_ARCHIVE_${name})
    list(APPEND velmo_archives "${VELMO_ARCHIVE_${name}}")
  endif()
endforeach()
target_link_libraries(velmo_deps INTERFACE "$<$<BOOL:$<TARGET_PROPERTY:VELMO_LINK_ARCHIVES>>:${velmo_archives}>"
                      PkgConfig::VELMO_PKG)
target_include_directories(velmo_deps SYSTEM INTERFACE /usr/include/rapidxml)
add_library(velmo::deps ALIAS velmo_deps)
# jni.h and jni_md.h only: the Java VM and its environment are our own (platform/); no libjvm.
find_path(VELMO_JNI_INCLUDE jni.h PATHS /usr/lib/jvm/java-17-openjdk-amd64/include NO_DEFAULT_PATH)
if(NOT VELMO_JNI_INCLUDE)
  message(FATAL_ERROR "jni.h is missing: run scripts/install-deps (openjdk-17-jdk-headless)")
endif()
target_include_directories(velmo_deps SYSTEM INTERFACE ${VELMO_JNI_INCLUDE} ${VELMO_JNI_INCLUDE}/linux)
target_link_libraries(velmo_deps INTERFACE ${CMAKE_DL_LIBS})
