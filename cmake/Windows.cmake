# Windows build (mingw-w64 or MSVC): the program, its framework layer and the
# Windows-bound tests that run under Wine.

if(NOT MSVC)
  # Only system DLLs at run time; unused code and symbols left out.
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-static -static-libgcc -static-libstdc++ -Wl,--gc-sections
                   $<$<CONFIG:Release>:-s>)
  # Reproducible: a build of one commit gives the same bytes wherever and
  # whenever it runs. No link time in the header, no build folder in any text.
  add_link_options(-Wl,--no-insert-timestamp)
  add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}/=
                      -ffile-prefix-map=${CMAKE_BINARY_DIR}/=)
endif()
if(MSVC)
  # The manifest is a resource of its own (src/forms/Manifest.rc).
  add_link_options(/MANIFEST:NO)
endif()
# UNICODE: a Windows function named without its A or W takes wide texts.
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX STRICT UNICODE _UNICODE _WIN32_WINNT=0x0501
                        WINVER=0x0501)

file(GLOB_RECURSE VANTREL_WIN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp)
list(FILTER VANTREL_WIN_SOURCES EXCLUDE REGEX "/src/app/")
add_library(vantrel_win STATIC ${VANTREL_WIN_SOURCES})
target_include_directories(vantrel_win PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(vantrel_win PUBLIC vantrel_core user32 gdi32)
vantrel_target_options(vantrel_win)

# Resources of the program: every .rc under src/forms.
file(GLOB VANTREL_FORM_RESOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/forms/*.rc)
include(cmake/Resources.cmake OPTIONAL)

add_executable(Vantrel WIN32 ${CMAKE_SOURCE_DIR}/src/app/main.cpp ${VANTREL_FORM_RESOURCES})
target_link_libraries(Vantrel PRIVATE vantrel_win)
vantrel_target_options(Vantrel)

# The minimal clock the benchmarks compare the program with.
add_executable(reference_clock WIN32 EXCLUDE_FROM_ALL
               ${CMAKE_SOURCE_DIR}/bench/reference/reference_clock.cpp)
vantrel_target_options(reference_clock)

# The Windows test programs need GoogleTest's sources; without them (a plain
# Windows checkout) only the program is built.
set(VANTREL_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources")
if(NOT EXISTS ${VANTREL_GTEST_SOURCE}/CMakeLists.txt)
  return()
endif()
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${VANTREL_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# GoogleTest's customisation headers, found before its own.
target_include_directories(gtest BEFORE PUBLIC ${CMAKE_SOURCE_DIR}/tests/win/gtest-custom)

# One test program per file under tests/win, each with the program's resources.
file(GLOB VANTREL_WIN_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/win/*Test.cpp)
foreach(test_source ${VANTREL_WIN_TESTS})
  get_filename_component(test_name ${test_source} NAME_WE)
  add_executable(${test_name} ${test_source} ${VANTREL_FORM_RESOURCES})
  target_include_directories(${test_name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/win)
  target_link_libraries(${test_name} PRIVATE vantrel_win GTest::gtest_main)
  vantrel_target_options(${test_name})
  # Fixture files, read in place: under Wine on the drive mapped to the root.
  if(CMAKE_HOST_WIN32)
    target_compile_definitions(${test_name} PRIVATE
                               VANTREL_TEST_FIXTURES="${CMAKE_SOURCE_DIR}/tests/win/fixtures")
  else()
    target_compile_definitions(${test_name} PRIVATE
                               VANTREL_TEST_FIXTURES="Z:${CMAKE_SOURCE_DIR}/tests/win/fixtures")
  endif()
  add_test(NAME wine.${test_name}
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/harness/run-wine-test.sh ${CMAKE_BINARY_DIR}
                   $<TARGET_FILE:${test_name}>)
  set_tests_properties(wine.${test_name} PROPERTIES TIMEOUT 400 RUN_SERIAL ON)
endforeach()
# The test looks at the thread's apartment through COM itself.
target_link_libraries(ComApartmentTest PRIVATE ole32)
# The settings files that the Linux program's test reads too, with their table.
target_include_directories(SettingsAlikeTest PRIVATE ${CMAKE_SOURCE_DIR}/tests/shared)
if(CMAKE_HOST_WIN32)
  target_compile_definitions(SettingsAlikeTest PRIVATE
                             VANTREL_SHARED_FIXTURES="${CMAKE_SOURCE_DIR}/tests/fixtures")
else()
  target_compile_definitions(SettingsAlikeTest PRIVATE
                             VANTREL_SHARED_FIXTURES="Z:${CMAKE_SOURCE_DIR}/tests/fixtures")
endif()

# The dialogs' layout once more at 125 % to 250 %, in one prefix set to each
# DPI in turn.
foreach(dpi 120 144 168 192 240)
  add_test(NAME wine.DialogScalingTest.dpi${dpi}
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/harness/run-wine-test.sh ${CMAKE_BINARY_DIR}
                   $<TARGET_FILE:DialogScalingTest>)
  set_tests_properties(wine.DialogScalingTest.dpi${dpi} PROPERTIES TIMEOUT 400 RUN_SERIAL ON
                       ENVIRONMENT VANTREL_DPI=${dpi})
endforeach()

# The programs whose texts reach the screen run once more under the ANSI code
# pages 1252 and 65001 (a locale without one of its own); the tests above run
# under 932.
foreach(test_name AboutDialogTest PrefDialogTest TrayIconTest TrayIconLocaleTest)
  foreach(locale en_US.UTF-8 hi_IN.UTF-8)
    add_test(NAME wine.${test_name}.${locale}
             COMMAND bash ${CMAKE_SOURCE_DIR}/tests/harness/run-wine-test.sh ${CMAKE_BINARY_DIR}
                     $<TARGET_FILE:${test_name}>)
    set_tests_properties(wine.${test_name}.${locale} PROPERTIES TIMEOUT 400 RUN_SERIAL ON
                         ENVIRONMENT VANTREL_LOCALE=${locale})
  endforeach()
endforeach()

# Faces without Japanese characters under the Korean code page 949 too.
add_test(NAME wine.FaceChoiceTest.ko_KR.UTF-8
         COMMAND bash ${CMAKE_SOURCE_DIR}/tests/harness/run-wine-test.sh ${CMAKE_BINARY_DIR}
                 $<TARGET_FILE:FaceChoiceTest>)
set_tests_properties(wine.FaceChoiceTest.ko_KR.UTF-8 PROPERTIES TIMEOUT 400 RUN_SERIAL ON
                     ENVIRONMENT VANTREL_LOCALE=ko_KR.UTF-8)

# Small console tools that the end-to-end tests use to look at the program's windows.
file(GLOB VANTREL_TEST_TOOLS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/tools/*.cpp)
foreach(tool_source ${VANTREL_TEST_TOOLS})
  get_filename_component(tool_name ${tool_source} NAME_WE)
  add_executable(${tool_name} ${tool_source})
  file(STRINGS ${tool_source} gui_entry REGEX "WinMain")
  if(gui_entry)
    set_target_properties(${tool_name} PROPERTIES WIN32_EXECUTABLE ON)
  endif()
  vantrel_target_options(${tool_name})
endforeach()

# End-to-end tests drive the real program under Wine and Xvfb.
file(GLOB VANTREL_E2E_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*.sh)
foreach(test_script ${VANTREL_E2E_TESTS})
  get_filename_component(test_name ${test_script} NAME_WE)
  add_test(NAME e2e.${test_name}
           COMMAND bash ${test_script} ${CMAKE_BINARY_DIR} $<TARGET_FILE:Vantrel>)
  # A script that cannot run on this machine exits with 77 and counts as skipped.
  set_tests_properties(e2e.${test_name} PROPERTIES TIMEOUT 400 RUN_SERIAL ON SKIP_RETURN_CODE 77)
endforeach()
# The clock and the dialogs once more at 150 % and 200 %.
foreach(dpi 144 192)
  add_test(NAME e2e.scaling.dpi${dpi}
           COMMAND bash ${CMAKE_SOURCE_DIR}/tests/e2e/scaling.sh ${CMAKE_BINARY_DIR}
                   $<TARGET_FILE:Vantrel>)
  set_tests_properties(e2e.scaling.dpi${dpi} PROPERTIES TIMEOUT 400 RUN_SERIAL ON
                       ENVIRONMENT VANTREL_DPI=${dpi})
endforeach()

# The release archives from two clean clones of the commit: the same bytes,
# and a program that runs from where they are unpacked.
add_test(NAME dist.release COMMAND bash ${CMAKE_SOURCE_DIR}/tests/dist/release.sh ${CMAKE_BINARY_DIR})
set_tests_properties(dist.release PROPERTIES TIMEOUT 3600 RUN_SERIAL ON SKIP_RETURN_CODE 77)

# The application manifest, read back out of the built program.
add_test(NAME manifest COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/manifest/check_manifest.py
                               $<TARGET_FILE:Vantrel>)
add_test(NAME manifest.rules
         COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tests/manifest/check_manifest_test.py)
