# Each folder's library links, in LIBS, every folder library whose headers the folder's sources
# include directly (not a chain through the next lower folder); scripts/verifie-couches.sh
# checks that no folder includes a higher one or, outside qt/, any Qt header.

# Precompiled headers: one set per kind of target (model library, Qt library, test program with
# or without a display), built once by an owner target and reused by the others, whose compile
# flags match it (position-independent code included). VT_PCH=OFF builds without them.
option(VT_PCH "Use precompiled headers" ON)
function(vt_pch_owners)
  if(NOT VT_PCH)
    return()
  endif()
  set(d ${PROJECT_SOURCE_DIR}/cmake)
  add_library(vt_pch_modele STATIC ${d}/empty.cpp)
  target_precompile_headers(vt_pch_modele PRIVATE ${d}/pch/modele.h)
  add_library(vt_pch_qt STATIC ${d}/empty.cpp)
  target_link_libraries(vt_pch_qt PRIVATE Qt6::Widgets)
  target_precompile_headers(vt_pch_qt PRIVATE ${d}/pch/qt.h)
  add_executable(vt_pch_test ${d}/vide_main.cpp)
  target_link_libraries(vt_pch_test PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(vt_pch_test PRIVATE ${d}/pch/test.h)
  target_compile_options(vt_pch_test PRIVATE ${VT_OPTIONS_TESTS})
  add_executable(vt_pch_test_qt ${d}/vide_main.cpp)
  target_link_libraries(vt_pch_test_qt PRIVATE Qt6::Widgets GTest::gtest GTest::gmock)
  target_precompile_headers(vt_pch_test_qt PRIVATE ${d}/pch/test_qt.h)
  target_compile_options(vt_pch_test_qt PRIVATE ${VT_OPTIONS_TESTS})
endfunction()

function(vt_pch target owner)
  if(VT_PCH)
    target_precompile_headers(${target} REUSE_FROM ${owner})
  endif()
endfunction()

# vt_library(name LIBS ...): a static library of the folder's *.cpp files (model code).
function(vt_library name)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS})
  vt_pch(${name} vt_pch_modele)
endfunction()

# vt_qt_library(name LIBS ...): the Qt side of a folder, from its qt/ subfolder.
function(vt_qt_library name)
  cmake_parse_arguments(L "" "" "LIBS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qt/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/qt/*.h)
  if(NOT srcs)
    set(srcs ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  endif()
  add_library(${name} STATIC ${srcs})
  set_target_properties(${name} PROPERTIES AUTOMOC ON)
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${L_LIBS} Qt6::Widgets)
  vt_pch(${name} vt_pch_qt)
endfunction()

# vt_tests(label LIBS ...): tests/<label>/*.cpp form test_<label>, and
# tests/<label>/qt/*.cpp form test_<label>_qt (run with a QApplication, offscreen).
# Every test carries the ctest label <label>. TIMEOUT <s>: each test's hang guard, in seconds.
function(vt_tests label)
  cmake_parse_arguments(T "" "TIMEOUT" "LIBS;QTLIBS" ${ARGN})
  set(delai)
  if(T_TIMEOUT)
    set(delai TIMEOUT ${T_TIMEOUT})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_executable(test_${label} ${srcs})
    target_link_libraries(test_${label} PRIVATE ${T_LIBS} vt_test_support GTest::gtest_main GTest::gmock)
    vt_pch(test_${label} vt_pch_test)
    gtest_discover_tests(test_${label}
      TEST_PREFIX "${label}."
      PROPERTIES LABELS ${label} ENVIRONMENT "VT_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data" ${delai}
      DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
  endif()
  file(GLOB qsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qt/*.cpp)
  if(qsrcs)
    add_executable(test_${label}_qt ${qsrcs} ${PROJECT_SOURCE_DIR}/tests/support/gui_main.cpp)
    set_target_properties(test_${label}_qt PROPERTIES AUTOMOC ON)
    target_link_libraries(test_${label}_qt PRIVATE ${T_LIBS} ${T_QTLIBS} vt_test_support Qt6::Widgets GTest::gtest GTest::gmock)
    vt_pch(test_${label}_qt vt_pch_test_qt)
    gtest_discover_tests(test_${label}_qt
      TEST_PREFIX "${label}.qt."
      PROPERTIES LABELS ${label}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VT_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data" ${delai}
      DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
      DISCOVERY_EXTRA_ARGS "")
  endif()
endfunction()
