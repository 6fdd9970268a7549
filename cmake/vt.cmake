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
  if(NOT VT_BUILD_TESTS)
    return()
  endif()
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

# vt_add_gtest(target name [SHARDS n] [TIMEOUT s] [LABELS ...] [ENVIRONMENT ...]): the test
# executable run as n ctest tests <name>/0 .. <name>/n-1, each a gtest shard. One process runs
# many tests: process start-up (sanitizers, Qt) is paid per shard, not per test.
function(vt_add_gtest target name)
  cmake_parse_arguments(G "" "SHARDS;TIMEOUT" "LABELS;ENVIRONMENT" ${ARGN})
  if(NOT G_SHARDS)
    set(G_SHARDS 1)
  endif()
  math(EXPR dernier "${G_SHARDS} - 1")
  foreach(i RANGE ${dernier})
    add_test(NAME ${name}/${i} COMMAND ${target})
    set_tests_properties(${name}/${i} PROPERTIES
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${G_SHARDS};GTEST_SHARD_INDEX=${i};${G_ENVIRONMENT}")
    if(G_LABELS)
      set_tests_properties(${name}/${i} PROPERTIES LABELS "${G_LABELS}")
    endif()
    if(G_TIMEOUT)
      set_tests_properties(${name}/${i} PROPERTIES TIMEOUT ${G_TIMEOUT})
    endif()
  endforeach()
endfunction()

# One shard for every five test sources (the sources are of like weight).
function(vt_nombre_shards sources resultat)
  list(LENGTH sources n)
  math(EXPR shards "(${n} + 4) / 5")
  set(${resultat} ${shards} PARENT_SCOPE)
endfunction()

# vt_tests(label LIBS ...): tests/<label>/*.cpp form test_<label>, and
# tests/<label>/qt/*.cpp form test_<label>_qt (run with a QApplication, offscreen).
# Every test carries the ctest label <label>. TIMEOUT <s>: each shard's hang guard, in seconds.
# SHARDS <n>: the shards of test_<label>, where its tests are heavier than one shard per five files.
# A single test runs from the executable: test_<label> --gtest_filter=Suite.Name.
function(vt_tests label)
  cmake_parse_arguments(T "" "TIMEOUT;SHARDS" "LIBS;QTLIBS" ${ARGN})
  set(delai)
  if(T_TIMEOUT)
    set(delai TIMEOUT ${T_TIMEOUT})
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(srcs)
    add_executable(test_${label} ${srcs})
    target_link_libraries(test_${label} PRIVATE ${T_LIBS} vt_test_support GTest::gtest_main GTest::gmock)
    vt_pch(test_${label} vt_pch_test)
    vt_nombre_shards("${srcs}" shards)
    if(T_SHARDS)
      set(shards ${T_SHARDS})
    endif()
    vt_add_gtest(test_${label} ${label} SHARDS ${shards} LABELS ${label} ${delai}
      ENVIRONMENT "VT_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
  endif()
  file(GLOB qsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/qt/*.cpp)
  if(qsrcs)
    add_executable(test_${label}_qt ${qsrcs} ${PROJECT_SOURCE_DIR}/tests/support/gui_main.cpp)
    set_target_properties(test_${label}_qt PROPERTIES AUTOMOC ON)
    target_link_libraries(test_${label}_qt PRIVATE ${T_LIBS} ${T_QTLIBS} vt_test_support Qt6::Widgets GTest::gtest GTest::gmock)
    vt_pch(test_${label}_qt vt_pch_test_qt)
    vt_nombre_shards("${qsrcs}" shards)
    vt_add_gtest(test_${label}_qt ${label}.qt SHARDS ${shards} LABELS ${label} ${delai}
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;VT_TEST_DATA=${PROJECT_SOURCE_DIR}/tests/data")
  endif()
endfunction()
