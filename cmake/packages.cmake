# The packages target: what a jury uploads to each judge, written by
# tools/packages.py into packages/ of the build directory from the
# single-file sources.  Included by the top-level CMakeLists.txt where the
# single-file target exists.

# The standard the packages' build scripts and compile lines name: the
# oldest that the single-file sources compile with.
set(CHECK_PACKAGE_STD gnu++17)

# The CMS manager, one per language: a static binary of this build's target.
set(package_work_dir ${CMAKE_BINARY_DIR}/package-work)
set(cms_checkers "")
foreach(language ru en)
  if(language STREQUAL "ru")
    set(source ${single_file_dir}/check-cms.cpp)
  else()
    set(source ${single_file_english_dir}/check-cms-en.cpp)
  endif()
  set(binary ${package_work_dir}/cms-${language}/checker)
  add_custom_command(OUTPUT ${binary}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_work_dir}/cms-${language}
    COMMAND ${CMAKE_CXX_COMPILER} -std=${CHECK_PACKAGE_STD} -O2 -static ${source} -o ${binary}
    DEPENDS ${source}
    COMMENT "Compiling the CMS manager checker (${language})"
    VERBATIM)
  list(APPEND cms_checkers ${binary})
endforeach()

file(GLOB package_examples CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/examples/*/*)
set(packages_stamp ${package_work_dir}/packages.written)
add_custom_command(OUTPUT ${packages_stamp}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/packages.py
          --single-file ${single_file_dir} --std ${CHECK_PACKAGE_STD}
          --cms-checker ${package_work_dir} --examples ${PROJECT_SOURCE_DIR}/examples
          --out ${CMAKE_BINARY_DIR}/packages
  COMMAND ${CMAKE_COMMAND} -E touch ${packages_stamp}
  DEPENDS ${PROJECT_SOURCE_DIR}/tools/packages.py ${PROJECT_SOURCE_DIR}/tools/judge_packages.py ${single_file_sources}
          ${single_file_english_sources} ${cms_checkers} ${package_examples}
  COMMENT "Writing the judges' packages"
  VERBATIM)
add_custom_target(packages DEPENDS ${packages_stamp})
# The sources are written by the single-file target alone (a file-level
# dependency of two targets would run the generator in each, side by side).
add_dependencies(packages single-file)

# The whole problem as problem packages, Kattis 2025-09 and legacy:
# problem-package/ in the build directory (--target problem-package).  This
# build's check makes and vouches for the data, so it must run here.
if(NOT CMAKE_CROSSCOMPILING)
  file(GLOB problem_solutions CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/tests/solutions/*.cpp
       ${PROJECT_SOURCE_DIR}/tests/solutions/inputs/*)
  set(problem_package_stamp ${package_work_dir}/problem-package.written)
  add_custom_command(OUTPUT ${problem_package_stamp}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/tools/problem_package.py
            --check $<TARGET_FILE:check> --single-file ${single_file_dir}
            --solutions ${PROJECT_SOURCE_DIR}/tests/solutions --std ${CHECK_PACKAGE_STD}
            --out ${CMAKE_BINARY_DIR}/problem-package
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_work_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${problem_package_stamp}
    DEPENDS ${PROJECT_SOURCE_DIR}/tools/problem_package.py ${PROJECT_SOURCE_DIR}/tools/packages.py
            check ${single_file_sources} ${problem_solutions}
    COMMENT "Writing the problem packages"
    VERBATIM)
  add_custom_target(problem-package DEPENDS ${problem_package_stamp})
  add_dependencies(problem-package single-file)
endif()
