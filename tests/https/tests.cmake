# A local HTTPS server for the tests of the web client and the country lookup: certificates made
# at test time by OpenSSL, a server on 127.0.0.1 in the test process.
find_package(OpenSSL REQUIRED)
add_library(https_test_support STATIC ${CMAKE_CURRENT_LIST_DIR}/TestPki.cpp ${CMAKE_CURRENT_LIST_DIR}/LocalHttpsServer.cpp)
target_include_directories(https_test_support PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
target_link_libraries(https_test_support PUBLIC OpenSSL::SSL OpenSSL::Crypto Threads::Threads)
liftwell_warnings(https_test_support)
target_link_libraries(engine_tests PRIVATE https_test_support)
if(TARGET game_tests)
  target_link_libraries(game_tests PRIVATE https_test_support)
endif()
