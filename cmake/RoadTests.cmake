# One CTest test per road in scripts/roads/: the built host plays it on a fresh data folder against the
# loopback peers (scripts/run-loopback) and must exit 0, with nothing missing from the sample assets
# (--fail-on-miss). The run is on virtual time (--virtual-time): its steps' time-outs and its cap of 300 s
# are game time, which the machine's load does not change; the CTest time-out is the hang guard. The
# road's header ("# login-data:", "# host-config:") is read by scripts/run-loopback --road, as make run
# reads it.
file(GLOB velmo_roads CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/scripts/roads/*.road")
foreach(road IN LISTS velmo_roads)
  get_filename_component(road_name "${road}" NAME_WE)
  set(road_data "${PROJECT_BINARY_DIR}/roads/${road_name}")
  add_test(NAME road.${road_name}
           COMMAND "${PROJECT_SOURCE_DIR}/scripts/run-loopback" --build "${PROJECT_BINARY_DIR}" --road "${road}" --
                   sh -c "rm -rf \"$1\" && exec \"$2\" --data \"$1\" --package \"$3\" --play \"$4\" $\{VELMO_ROAD_HOST_CONFIG:+--host-config \"$VELMO_ROAD_HOST_CONFIG\"} --seconds 300 --virtual-time --fail-on-miss --platform-host 127.0.0.1:$VELMO_HTTP_PORT --loopback-http"
                   road "${road_data}" "$<TARGET_FILE:velmo-headless>" "${VELMO_PACKAGE}" "${road}")
  set_tests_properties(road.${road_name} PROPERTIES TIMEOUT 330)
endforeach()
