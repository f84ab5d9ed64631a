# The Debian package of the Linux program. `cmake --build BUILD --target deb`
# (`make package`) writes vantrel_VERSION_ARCH.deb into the top of the build
# folder (build/linux); the tests package.build and package.checks build it and
# check it.

# The icons come from the program's build (VANTREL_ICON_DIR, VANTREL_ICON_FILES):
# the hicolor theme's sizes, drawn from the design of the Windows icon.
set(vantrel_packaging_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)
add_custom_target(vantrel_desktop_icons DEPENDS ${VANTREL_ICON_FILES})

file(GENERATE OUTPUT ${vantrel_packaging_dir}/inputs.sh CONTENT
"VANTREL_VERSION=${PROJECT_VERSION}
VANTREL_PROGRAM='$<TARGET_FILE:vantrel>'
VANTREL_ICONS='${VANTREL_ICON_DIR}'
")

# `package` is CMake's own name for CPack's target.
add_custom_target(deb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/build-deb.sh ${vantrel_packaging_dir}/inputs.sh
          ${CMAKE_BINARY_DIR}
  COMMENT "Building the Debian package"
  VERBATIM)
add_dependencies(deb vantrel vantrel_desktop_icons)

add_test(NAME package.build COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target deb)
set_tests_properties(package.build PROPERTIES FIXTURES_SETUP deb TIMEOUT 300)
add_test(NAME package.checks
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-deb.sh ${vantrel_packaging_dir}/inputs.sh
                 ${CMAKE_BINARY_DIR})
set_tests_properties(package.checks PROPERTIES FIXTURES_REQUIRED deb TIMEOUT 300)
