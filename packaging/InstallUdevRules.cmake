# SPDX-License-Identifier: GPL-3.0-or-later
# Runs at install time, so the folder follows the prefix given then
# (cmake --install --prefix), not the one the build was configured with. The
# prefix /usr is a distribution's package: its rules folder. Any other prefix
# is a local installation: /etc/udev/rules.d, the administrator's folder that
# every udev reads (none reads a folder under /opt or a home folder).
# TDL_UDEV_RULES_INSTALL_DIR, when set, wins.
if(TDL_UDEV_RULES_INSTALL_DIR)
  set(rules_dir "${TDL_UDEV_RULES_INSTALL_DIR}")
elseif(CMAKE_INSTALL_PREFIX MATCHES "^/usr/*$")
  set(rules_dir "/usr/lib/udev/rules.d")
else()
  set(rules_dir "/etc/udev/rules.d")
endif()
file(INSTALL DESTINATION "${rules_dir}" TYPE FILE FILES "${TDL_UDEV_RULES_FILE}")
