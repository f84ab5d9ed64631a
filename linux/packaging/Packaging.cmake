# The Debian package of the Linux program. `cmake --build . --target deb`
# (`make package`) writes vantrel_VERSION_ARCH.deb into this build folder; the
# tests package.build and package.checks build it and check it.
find_package(Python3 REQUIRED COMPONENTS Interpreter)
get_filename_component(vantrel_forms_dir ${CMAKE_CURRENT_LIST_DIR}/../../src/forms ABSOLUTE)
set(vantrel_packaging_dir ${CMAKE_CURRENT_BINARY_DIR}/packaging)

# The hicolor theme's sizes, drawn from the design of the Windows icon.
set(vantrel_icon_sizes 16 22 24 32 48 64 128 256)
set(vantrel_icon_files)
foreach(size IN LISTS vantrel_icon_sizes)
  list(APPEND vantrel_icon_files ${vantrel_packaging_dir}/icons/vantrel-${size}.png)
endforeach()
add_custom_command(
  OUTPUT ${vantrel_icon_files}
  COMMAND Python3::Interpreter ${vantrel_forms_dir}/make_images.py --png
          ${vantrel_forms_dir}/IconPixelMaps.txt ${vantrel_packaging_dir}/icons ${vantrel_icon_sizes}
  DEPENDS ${vantrel_forms_dir}/make_images.py ${vantrel_forms_dir}/IconPixelMaps.txt
  COMMENT "Drawing the desktop icons"
  VERBATIM)
add_custom_target(vantrel_desktop_icons DEPENDS ${vantrel_icon_files})

file(GENERATE OUTPUT ${vantrel_packaging_dir}/inputs.sh CONTENT
"VANTREL_VERSION=${PROJECT_VERSION}
VANTREL_PROGRAM='$<TARGET_FILE:vantrel>'
VANTREL_ICONS='${vantrel_packaging_dir}/icons'
")

# `package` is CMake's own name for CPack's target.
add_custom_target(deb
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/build-deb.sh ${vantrel_packaging_dir}/inputs.sh
          ${CMAKE_CURRENT_BINARY_DIR}
  COMMENT "Building the Debian package"
  VERBATIM)
add_dependencies(deb vantrel vantrel_desktop_icons)

add_test(NAME package.build COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target deb)
set_tests_properties(package.build PROPERTIES FIXTURES_SETUP deb TIMEOUT 300)
add_test(NAME package.checks
         COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/check-deb.sh ${vantrel_packaging_dir}/inputs.sh
                 ${CMAKE_CURRENT_BINARY_DIR})
set_tests_properties(package.checks PROPERTIES FIXTURES_REQUIRED deb TIMEOUT 300)
