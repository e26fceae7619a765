// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "support/Log.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tdl {

// Collects every log line written while it lives.
class LogCapture {
public:
    // The sink keeps a pointer to this object, so the object must stay where it is while it lives,
    // which the deleted copies ensure.
    LogCapture() {
        Log::setSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    // An empty sink takes the place of the one above, so that no later log line is appended to a
    // destroyed vector.
    ~LogCapture() { Log::setSink({}); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<std::string>& lines() const { return lines_; }
    // Compares whole lines: "ab" does not find "abc", which containsPrefix does.
    bool contains(std::string_view line) const {
        return std::find(lines_.begin(), lines_.end(), line) != lines_.end();
    }
    std::size_t count(std::string_view line) const {
        return static_cast<std::size_t>(std::count(lines_.begin(), lines_.end(), line));
    }
    bool containsPrefix(std::string_view prefix) const {
        return std::any_of(lines_.begin(), lines_.end(),
                           [&](const std::string& l) { return l.starts_with(prefix); });
    }
    void clear() { lines_.clear(); }

private:
    std::vector<std::string> lines_;
};

} // namespace tdl
