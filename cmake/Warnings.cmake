# SPDX-License-Identifier: GPL-3.0-or-later
# Warnings and sanitizers for every target of the project.
function(tdl_target_defaults target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic)
  if(TDL_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(TDL_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer
                      -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# The toolkit-free core (and the simulator built on it) is held to more:
# shadowed names, a polymorphic class without a virtual destructor, C casts,
# and format strings that are not literals or do not match their arguments.
function(tdl_core_warnings target)
  target_compile_options(${target} PRIVATE -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wformat=2)
endfunction()
