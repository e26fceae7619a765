# SPDX-License-Identifier: GPL-3.0-or-later
# The hardening Debian builds its packages with, for every program and
# library of the project: fortified libc calls, the stack protector,
# position-independent executables, and relocations made read-only and bound
# at start-up (RELRO, BIND_NOW); where the compiler has them, stack clash
# protection and control-flow protection too. Off by default in the sanitizer
# and fuzzing builds, where fortified calls would go round the sanitizers'
# interceptors.
include(CheckCXXCompilerFlag)
include(CheckPIESupported)

set(tdl_hardening_default ON)
if(TDL_SANITIZE OR TDL_BUILD_FUZZ)
  set(tdl_hardening_default OFF)
endif()
option(TDL_HARDENING "Build with fortified libc calls, stack protector, PIE, RELRO and BIND_NOW"
       ${tdl_hardening_default})

if(TDL_HARDENING)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  check_pie_supported(LANGUAGES C CXX)

  # Fortified calls need the optimiser; a packager's own choice of level
  # (in CXXFLAGS or CPPFLAGS) stands.
  string(TOUPPER "${CMAKE_BUILD_TYPE}" tdl_build_type)
  set(tdl_packager_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${tdl_build_type}} $ENV{CPPFLAGS}")
  if(NOT tdl_packager_flags MATCHES "_FORTIFY_SOURCE")
    add_compile_options("$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE>"
                        "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-D_FORTIFY_SOURCE=2>")
  endif()
  add_compile_options(-fstack-protector-strong)
  foreach(flag -fstack-clash-protection -fcf-protection)
    string(MAKE_C_IDENTIFIER "TDL_HAS${flag}" variable)
    check_cxx_compiler_flag(${flag} ${variable})
    if(${variable})
      add_compile_options(${flag})
    endif()
  endforeach()
  add_link_options("LINKER:-z,relro" "LINKER:-z,now")
endif()
