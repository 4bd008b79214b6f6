# The fuzz targets, one per reader of an outside file, and what they share;
# built into libFuzzer programs here (fuzz/CMakeLists.txt) and into the short
# mutation pass of the tests (tests/fuzz_pass), the same code in both.
set(KIRIVO_FUZZ_DIR ${CMAKE_CURRENT_LIST_DIR})
file(GLOB KIRIVO_FUZZ_TARGET_SOURCES CONFIGURE_DEPENDS ${KIRIVO_FUZZ_DIR}/*_fuzz.cpp)
set(KIRIVO_FUZZ_HARNESS_SOURCES
  ${KIRIVO_FUZZ_DIR}/harness.cpp
  ${KIRIVO_FUZZ_DIR}/line_oracle.cpp
  ${KIRIVO_FUZZ_DIR}/seeds.cpp)
