tests/tessarin_test_support_autogen/timestamp: \
  /work/main/tests/CMakeLists.txt \
  /work/main/tests/support/FakePrompter.cpp \
  /work/main/tests/support/FakePrompter.h \
  /usr/bin/cmake
