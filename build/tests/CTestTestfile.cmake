# CMake generated Testfile for 
# Source directory: /work/main/tests
# Build directory: /work/main/build/tests
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
add_test([=[common_tst_registerlayouts]=] "/work/main/build/tests/common_tst_registerlayouts")
set_tests_properties([=[common_tst_registerlayouts]=] PROPERTIES  ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LANG=it_IT.UTF-8;LC_ALL=;TZ=Europe/Rome;TESSARIN_BUILD_DIR=/work/main/build" TIMEOUT "300" _BACKTRACE_TRIPLES "/work/main/tests/CMakeLists.txt;15;add_test;/work/main/tests/CMakeLists.txt;0;")
