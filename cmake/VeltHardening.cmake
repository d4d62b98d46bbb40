# The hardening a distribution gives its binaries, as Debian's build flags
# give it: position-independent executables, the stack protector on every
# function with an array or an address taken, _FORTIFY_SOURCE's checked
# string and memory calls where the optimizer makes them (it needs -O2 or
# -Os), and the relocations bound at start and then read-only (RELRO,
# BIND_NOW).  Every binary gets them, the programs and what tests them.
include(CheckPIESupported)
include(CheckCXXCompilerFlag)
include(CheckLinkerFlag)

check_pie_supported(OUTPUT_VARIABLE pie_missing LANGUAGES CXX)
if(NOT CMAKE_CXX_LINK_PIE_SUPPORTED)
  message(WARNING "The linker cannot make position-independent executables: ${pie_missing}")
endif()
# Part of the project's flags (VeltFlags.cmake): every target that links
# velt_flags is made position-independent and gets the rest.
set_target_properties(velt_flags PROPERTIES INTERFACE_POSITION_INDEPENDENT_CODE ON)

check_cxx_compiler_flag(-fstack-protector-strong VELT_HAS_STACK_PROTECTOR)
check_linker_flag(CXX "LINKER:-z,relro,-z,now" VELT_HAS_BIND_NOW)
if(VELT_HAS_STACK_PROTECTOR)
  target_compile_options(velt_flags INTERFACE -fstack-protector-strong)
endif()
# Undefined first, since a compiler may define it already, to another level.
target_compile_options(velt_flags INTERFACE
                       "$<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>")
if(VELT_HAS_BIND_NOW)
  target_link_options(velt_flags INTERFACE "LINKER:-z,relro,-z,now")
endif()
