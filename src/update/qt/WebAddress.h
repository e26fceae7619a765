// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QUrl>

namespace tdl {

// True for a valid absolute http or https URL with a host: the only
// addresses that a download follows a redirect to or that the desktop is
// asked to open.
bool isWebAddress(const QUrl& url);

} // namespace tdl
