# Runs at install time: the udev rules go where udev reads them for the
# prefix being installed to. /usr is a distribution's package, so its rules
# folder; any other prefix (/usr/local, /opt/...) is a local install, whose
# rules udev reads only from /etc. TDL_UDEV_RULES_INSTALL_DIR, when set, wins.
if(TDL_UDEV_RULES_INSTALL_DIR)
  set(rules_dir "${TDL_UDEV_RULES_INSTALL_DIR}")
elseif(CMAKE_INSTALL_PREFIX MATCHES "^/usr/*$")
  set(rules_dir "/usr/lib/udev/rules.d")
else()
  set(rules_dir "/etc/udev/rules.d")
endif()
file(INSTALL DESTINATION "${rules_dir}" TYPE FILE FILES "${TDL_UDEV_RULES_FILE}")
