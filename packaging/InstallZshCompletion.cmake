# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time, so the folder follows the prefix given then. zsh
# reads completion from share/zsh/site-functions under its prefix and
# /usr/local, except Debian's and Ubuntu's zsh, which reads the packages' own
# from /usr/share/zsh/vendor-completions instead. The zsh installed here says
# which of the two it reads under the prefix; without zsh, a Debian system
# (/etc/debian_version) tells. Under a prefix no zsh reads (/opt/tdl) it is
# site-functions, for the user's fpath. TDL_ZSH_COMPLETION_INSTALL_DIR, when
# set, wins.
string(REGEX REPLACE "/+$" "" prefix "${CMAKE_INSTALL_PREFIX}")
set(site "${prefix}/share/zsh/site-functions")
set(vendor "${prefix}/share/zsh/vendor-completions")
set(completion_dir "${site}")
find_program(zsh_program zsh)
if(TDL_ZSH_COMPLETION_INSTALL_DIR)
  set(completion_dir "${TDL_ZSH_COMPLETION_INSTALL_DIR}")
elseif(zsh_program)
  execute_process(COMMAND "${zsh_program}" -fc "print -rl -- \$fpath" OUTPUT_VARIABLE fpath
                  OUTPUT_STRIP_TRAILING_WHITESPACE
                  RESULT_VARIABLE status)
  string(REPLACE "\n" ";" fpath "${fpath}")
  list(FIND fpath "${site}" site_index)
  list(FIND fpath "${vendor}" vendor_index)
  if(status EQUAL 0 AND site_index EQUAL -1 AND vendor_index GREATER -1)
    set(completion_dir "${vendor}")
  endif()
elseif(prefix STREQUAL "/usr" AND EXISTS /etc/debian_version)
  set(completion_dir "${vendor}")
endif()
file(INSTALL DESTINATION "${completion_dir}" TYPE FILE FILES "${TDL_ZSH_COMPLETION_FILE}")
