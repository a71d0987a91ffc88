# Language level, warnings, sanitizers and what keeps rebuilds quick.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})
# When optimising, g++ 12 wrongly sees overruns wherever a long std::string is moved.
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -Wno-array-bounds -Wno-stringop-overflow")
set(CMAKE_CXX_FLAGS_DEBUG "-O0 -g1 -D_GLIBCXX_ASSERTIONS")

# Qt wants -fPIC, and a precompiled header only serves code that is compiled with the same options.
add_compile_options(-fPIC -Wall -Wextra -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  # When optimising, g++ 12 raises these wrongly inside std::string, std::vector and std::variant.
  add_compile_options(-fno-semantic-interposition -Wno-restrict -Wno-maybe-uninitialized -Wno-stringop-overread)
endif()

if(QUARN_FUZZ)
  # The code is kept free of the warnings of g++; those of clang must not stop a fuzz run.
  add_compile_options(-O1 -gline-tables-only -fsanitize=fuzzer-no-link -Wno-error)
endif()
if(QUARN_SANITIZE OR QUARN_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  if(QUARN_FUZZ)
    # clang 16 wrongly finds too little room behind a pointer into a vector; the address sanitizer checks those bounds.
    add_compile_options(-fno-sanitize=object-size)
  endif()
endif()

add_link_options(LINKER:--as-needed)
find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts in different folders share results, precompiled headers included.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1 CCACHE_DEPEND=1
      CCACHE_INODECACHE=1 CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()
