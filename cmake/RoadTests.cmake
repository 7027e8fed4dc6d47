# One CTest test per road in scripts/roads/: the built host plays it on a fresh data folder against the
# loopback peers (scripts/run-loopback) and must exit 0, with nothing missing from the sample assets
# (--fail-on-miss). The run is on virtual time (--virtual-time): its steps' time-outs and its cap of 300 s
# are game time, which the machine's load does not change; the CTest time-out is the hang guard. A road
# with a line "# login-data: NAME" has the game peer answer its logins from tests/data/NAME (a new player,
# say) in place of tests/data/login; one with a line "# host-config: NAME" runs the host with
# --host-config tests/data/NAME.json (a storage that cannot be written, say).
file(GLOB velmo_roads CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/scripts/roads/*.road")
foreach(road IN LISTS velmo_roads)
  get_filename_component(road_name "${road}" NAME_WE)
  set(road_data "${PROJECT_BINARY_DIR}/roads/${road_name}")
  file(STRINGS "${road}" road_login REGEX "^# login-data: [A-Za-z0-9_]+$")
  set(road_peers)
  if(road_login)
    string(REGEX REPLACE "^# login-data: " "" road_login "${road_login}")
    set(road_peers --login-data "${PROJECT_SOURCE_DIR}/tests/data/${road_login}")
  endif()
  file(STRINGS "${road}" road_host REGEX "^# host-config: [A-Za-z0-9_]+$")
  if(road_host)
    string(REGEX REPLACE "^# host-config: " "" road_host "${road_host}")
    set(road_host "${PROJECT_SOURCE_DIR}/tests/data/${road_host}.json")
  endif()
  add_test(NAME road.${road_name}
           COMMAND "${PROJECT_SOURCE_DIR}/scripts/run-loopback" --build "${PROJECT_BINARY_DIR}" ${road_peers} --
                   sh -c "rm -rf \"$1\" && exec \"$2\" --data \"$1\" --package \"$3\" --play \"$4\" $\{5:+--host-config \"$5\"} --seconds 300 --virtual-time --fail-on-miss --platform-host 127.0.0.1:$VELMO_HTTP_PORT --loopback-http"
                   road "${road_data}" "$<TARGET_FILE:velmo-headless>" "${VELMO_PACKAGE}" "${road}" "${road_host}")
  set_tests_properties(road.${road_name} PROPERTIES TIMEOUT 330)
endforeach()
