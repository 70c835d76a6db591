# The programs of scripts/soak, built only when asked for.
add_tool(soak driver PkgConfig::HTTPLIB PkgConfig::SYSTEM_LIBRARIES)
target_sources(soak PRIVATE tests/support/loopback_server.cpp tests/support/privileges.cpp tests/support/temp_folder.cpp)
target_include_directories(soak PRIVATE tests)
set_target_properties(soak PROPERTIES EXCLUDE_FROM_ALL ON)
add_dependencies(soak assets)
