# TOOLHOST_SANITIZE: every target (framework, host, plug-in, tools, tests) is
# built with AddressSanitizer and UndefinedBehaviorSanitizer, gcc or clang:
#   cmake -S . -B build-asan -DTOOLHOST_SANITIZE=ON
#   cmake --build build-asan -j4 && ctest --test-dir build-asan -j4
# Any undefined behaviour ends the program, so that a test cannot pass over it.
if(TOOLHOST_SANITIZE)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
        message(FATAL_ERROR "TOOLHOST_SANITIZE needs gcc or clang")
    endif()
    set(TOOLHOST_SANITIZE_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=undefined
        -fno-omit-frame-pointer)
    add_compile_options(${TOOLHOST_SANITIZE_FLAGS})
    add_link_options(-fsanitize=address,undefined)
    # Qt 5.15's offscreen platform keeps its screen object to the end; the
    # file says why that leak, and only that one, is left out.
    set(TOOLHOST_LSAN_SUPPRESSIONS ${PROJECT_SOURCE_DIR}/cmake/lsan.supp)
    set(TOOLHOST_SANITIZE_ENV
        "ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1"
        "UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1"
        "LSAN_OPTIONS=suppressions=${TOOLHOST_LSAN_SUPPRESSIONS}:print_suppressions=0")
endif()

# TOOLHOST_FUZZ: libFuzzer's coverage and the same sanitizers on every target,
# so that the fuzzer follows inputs into the framework library too and the
# sanitizers watch it there. The fuzz targets add libFuzzer's main.
if(TOOLHOST_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "TOOLHOST_FUZZ needs clang for libFuzzer")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
