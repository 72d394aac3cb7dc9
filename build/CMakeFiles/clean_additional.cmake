# Additional clean files
cmake_minimum_required(VERSION 3.16)

if("${CONFIG}" STREQUAL "" OR "${CONFIG}" STREQUAL "RelWithDebInfo")
  file(REMOVE_RECURSE
  "CMakeFiles/Corvamo_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/Corvamo_autogen.dir/ParseCache.txt"
  "CMakeFiles/make_password_file_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/make_password_file_autogen.dir/ParseCache.txt"
  "CMakeFiles/tessarin_core_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tessarin_core_autogen.dir/ParseCache.txt"
  "CMakeFiles/tessarin_ui_autogen.dir/AutogenUsed.txt"
  "CMakeFiles/tessarin_ui_autogen.dir/ParseCache.txt"
  "Corvamo_autogen"
  "make_password_file_autogen"
  "tessarin_core_autogen"
  "tessarin_ui_autogen"
  "tests/CMakeFiles/common_tst_registerlayouts_autogen.dir/AutogenUsed.txt"
  "tests/CMakeFiles/common_tst_registerlayouts_autogen.dir/ParseCache.txt"
  "tests/CMakeFiles/tessarin_test_support_autogen.dir/AutogenUsed.txt"
  "tests/CMakeFiles/tessarin_test_support_autogen.dir/ParseCache.txt"
  "tests/common_tst_registerlayouts_autogen"
  "tests/tessarin_test_support_autogen"
  )
endif()
