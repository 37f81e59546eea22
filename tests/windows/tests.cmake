# The end-to-end suite against the Windows programs of this build.
#
# The suite is a POSIX program: a native build of it (an external project in
# host/) runs check.exe and quit_probe.exe through wine-run, and compares the
# bundled examples with its own native check.  Its tests join this build's
# tests one by one, all inside the wine fixture.

# check.exe needs no DLL beyond the system's own.
add_test(NAME check_exe_needs_only_system_dlls
  COMMAND ${CMAKE_COMMAND} -DOBJDUMP=${CMAKE_OBJDUMP} -DBINARY=$<TARGET_FILE:check>
          -P ${CMAKE_CURRENT_SOURCE_DIR}/windows/system_dlls.cmake)

# A Windows program that runs another in its own console and reads back the
# characters and attributes it left there.
add_executable(console_probe windows/console_probe.cpp)

include(ExternalProject)
set(host_targets e2e_tests)
if(TARGET single_file_binaries)
  list(APPEND host_targets e2e_single_file_tests)
endif()
# Under make the native build shares this build's jobs.
if(CMAKE_GENERATOR MATCHES "Makefiles")
  set(host_build $(MAKE) ${host_targets})
else()
  set(host_build ${CMAKE_COMMAND} --build <BINARY_DIR> --target ${host_targets})
endif()
set(host_dir ${CMAKE_BINARY_DIR}/host)
# The single-file sources, compiled for Windows as a judge there compiles
# them, run under the same suite.
set(host_single_file_args "")
if(TARGET single_file_binaries)
  set(host_single_file_args -DCHECK_E2E_SINGLE_FILE_DIR=${single_file_dir}/bin
                            -DCHECK_E2E_SINGLE_FILE_SUFFIX=${CMAKE_EXECUTABLE_SUFFIX})
endif()
ExternalProject_Add(host_e2e
  SOURCE_DIR ${PROJECT_SOURCE_DIR}
  BINARY_DIR ${host_dir}
  CMAKE_ARGS
    -DCMAKE_BUILD_TYPE=Release
    -DCHECK_STATIC=ON
    -DCHECK_WERROR=${CHECK_WERROR}
    -DCHECK_TEST_LAUNCHER=${wine_run}
    -DCHECK_E2E_TARGET=windows
    -DCHECK_E2E_CHECK=$<TARGET_FILE:check>
    -DCHECK_E2E_QUIT_PROBE=$<TARGET_FILE:quit_probe>
    -DCHECK_E2E_CONSOLE_PROBE=$<TARGET_FILE:console_probe>
    ${host_single_file_args}
  BUILD_COMMAND ${host_build}
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON)
# The native suite names the Windows programs but does not need them to be
# built: it compiles beside them, and the tests run when the whole build is
# done.

configure_file(windows/host_tests.cmake.in ${CMAKE_CURRENT_BINARY_DIR}/host_tests.cmake @ONLY)
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
  ${CMAKE_CURRENT_BINARY_DIR}/host_tests.cmake)
