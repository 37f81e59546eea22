# The packages target: what a jury uploads to each judge, written by
# jury/checker_packages.py into packages/ of the build directory from the
# single-file sources.  Included by the top-level CMakeLists.txt where the
# single-file target exists.

# The standard the packages' build scripts and compile lines name: the one
# constant CXX_STANDARD of jury/problem_formats.py, which the jury's command
# check-package writes into the problem packages.
file(STRINGS ${PROJECT_SOURCE_DIR}/jury/problem_formats.py package_std_line REGEX "^CXX_STANDARD = ")
string(REGEX REPLACE "^CXX_STANDARD = \"([^\"]+)\"$" "\\1" CHECK_PACKAGE_STD "${package_std_line}")
if(NOT CHECK_PACKAGE_STD MATCHES "^(gnu|c)\\+\\+[0-9]+$")
  message(FATAL_ERROR "jury/problem_formats.py: no line CXX_STANDARD = \"gnu++NN\"")
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/jury/problem_formats.py)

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
# The judges' modules (jury/judges/), which write their checker packages.
file(GLOB jury_judge_modules CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/jury/judges/*.py)
set(packages_stamp ${package_work_dir}/packages.written)
add_custom_command(OUTPUT ${packages_stamp}
  COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/jury/checker_packages.py
          --single-file ${single_file_dir} --std ${CHECK_PACKAGE_STD}
          --cms-checker ${package_work_dir} --examples ${PROJECT_SOURCE_DIR}/examples
          --out ${CMAKE_BINARY_DIR}/packages
  COMMAND ${CMAKE_COMMAND} -E touch ${packages_stamp}
  DEPENDS ${PROJECT_SOURCE_DIR}/jury/checker_packages.py ${PROJECT_SOURCE_DIR}/jury/packages.py ${jury_judge_modules} ${single_file_sources}
          ${single_file_english_sources} ${cms_checkers} ${package_examples}
  COMMENT "Writing the judges' packages"
  VERBATIM)
add_custom_target(packages DEPENDS ${packages_stamp})
# The sources are written by the single-file target alone (a file-level
# dependency of two targets would run the generator in each, side by side).
add_dependencies(packages single-file)

# The project's own problem, the jury's folder problem/parentheses/, as every
# judge's problem package: problem-package/ in the build directory
# (--target problem-package), written by the jury's command check-package
# (jury/problem_package.py) as a jury runs it.  This build's check vouches
# for the data, so it must run here.
if(NOT CMAKE_CROSSCOMPILING)
  file(GLOB_RECURSE problem_folder_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/problem/parentheses/*)
  set(problem_package_tools problem_package jury_folder jury_yaml screen_text problem_formats judge_groups
      statement_pandoc statement_documents packages test_coverage)
  list(TRANSFORM problem_package_tools PREPEND ${PROJECT_SOURCE_DIR}/jury/)
  list(TRANSFORM problem_package_tools APPEND .py)
  list(APPEND problem_package_tools ${jury_judge_modules})
  set(problem_package_stamp ${package_work_dir}/problem-package.written)
  add_custom_command(OUTPUT ${problem_package_stamp}
    COMMAND Python3::Interpreter ${PROJECT_SOURCE_DIR}/jury/problem_package.py
            --check $<TARGET_FILE:check> --sources ${single_file_dir}
            --out ${CMAKE_BINARY_DIR}/problem-package ${PROJECT_SOURCE_DIR}/problem/parentheses
    COMMAND ${CMAKE_COMMAND} -E make_directory ${package_work_dir}
    COMMAND ${CMAKE_COMMAND} -E touch ${problem_package_stamp}
    DEPENDS ${problem_package_tools} check ${single_file_sources} ${single_file_english_sources}
            ${problem_folder_files}
    COMMENT "Writing the problem packages"
    VERBATIM)
  add_custom_target(problem-package DEPENDS ${problem_package_stamp})
  add_dependencies(problem-package single-file)
endif()
