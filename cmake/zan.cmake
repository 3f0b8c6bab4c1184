# Collects the .cpp files of the given folders (relative to the source root) into VAR.
# CONFIGURE_DEPENDS makes a new file join its library at the next build.
function(zan_folder_sources var)
  set(all)
  foreach(folder IN LISTS ARGN)
    file(GLOB found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND all ${found})
  endforeach()
  set(${var} ${all} PARENT_SCOPE)
endfunction()

# A test executable from every .cpp of one tests/ subfolder, linked with LIBS.
# Each test case runs in its own process, so the platform's global state never leaks between cases.
function(zan_test_folder name folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_compile_options(${name} PRIVATE ${ZAN_WARNINGS})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    PROPERTIES ENVIRONMENT "ZAN_TEST_DATA=${CMAKE_CURRENT_SOURCE_DIR}/data")
endfunction()
