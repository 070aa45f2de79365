# nlohmann-json for the browser build: the system's headers copied into a
# folder of their own, so that the compiler never reads the build machine's
# other headers in /usr/include.
set(ZIDOLOM_JSON_HEADERS /usr/include/nlohmann CACHE PATH "nlohmann-json's header folder")
set(json_include ${CMAKE_BINARY_DIR}/json-include)
file(COPY ${ZIDOLOM_JSON_HEADERS} DESTINATION ${json_include})
if(NOT TARGET nlohmann_json::nlohmann_json)
    add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
    set_target_properties(nlohmann_json::nlohmann_json PROPERTIES
        INTERFACE_SYSTEM_INCLUDE_DIRECTORIES ${json_include}
        INTERFACE_INCLUDE_DIRECTORIES ${json_include})
endif()
