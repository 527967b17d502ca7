# Sanitizer and fuzzing builds. Included at the end of the top CMakeLists.txt:
# CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS are read when the directory is
# done, so the flags set here reach every target defined above.
#
#   SONAVEX_SANITIZE=ON  AddressSanitizer + UBSan on everything (build-asan);
#                        any report ends the program with a failure status.
#   SONAVEX_FUZZ=ON      clang/libFuzzer: the libraries get fuzzer coverage,
#                        ASan and UBSan, and fuzz/ adds one target per parser
#                        of outside input (build-fuzz, see scripts/fuzz).

option(SONAVEX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(SONAVEX_FUZZ "Build the libFuzzer targets of fuzz/ (clang only)" OFF)

if(SONAVEX_SANITIZE OR SONAVEX_FUZZ)
  # -O1 keeps the stack traces readable and the build quick; frame pointers
  # give the leak checker full stacks.
  set(sonavex_sanitize_flags "-fno-omit-frame-pointer -fsanitize=address,undefined -fno-sanitize-recover=undefined")
  string(REPLACE "-O2" "-O1" CMAKE_CXX_FLAGS_RELWITHDEBINFO "${CMAKE_CXX_FLAGS_RELWITHDEBINFO}")
  string(REPLACE "-O3" "-O1" CMAKE_CXX_FLAGS_RELEASE "${CMAKE_CXX_FLAGS_RELEASE}")
  if(SONAVEX_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
      message(FATAL_ERROR "SONAVEX_FUZZ needs clang (CXX=clang++ cmake ...)")
    endif()
    string(APPEND sonavex_sanitize_flags " -fsanitize=fuzzer-no-link")
  endif()
  string(APPEND CMAKE_CXX_FLAGS " ${sonavex_sanitize_flags}")
  string(APPEND CMAKE_EXE_LINKER_FLAGS " -fsanitize=address,undefined")

  # Every program carries its sanitizer defaults (fail on any report, the
  # leak suppressions of sanitizers/lsan.supp), so a test run by hand or by
  # CTest needs no environment; ASAN_OPTIONS etc. still override them.
  add_library(sonavex_sanitizer_defaults OBJECT ${PROJECT_SOURCE_DIR}/sanitizers/SanitizerDefaults.cpp)
  target_compile_definitions(sonavex_sanitizer_defaults PRIVATE
                             SONAVEX_LSAN_SUPPRESSIONS="${PROJECT_SOURCE_DIR}/sanitizers/lsan.supp")
  get_property(sonavex_targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target ${sonavex_targets})
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE $<TARGET_OBJECTS:sonavex_sanitizer_defaults>)
    endif()
  endforeach()
endif()

if(SONAVEX_FUZZ)
  add_subdirectory(fuzz)
endif()
