// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The built programs run as a user would run them, through the common
// child-process runner.

#include "common/ChildProcess.h"

#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

namespace tdl::test {

inline std::filesystem::path programPath(const char* name) {
    return std::filesystem::path(TDL_BIN_DIR) / name;
}

inline std::vector<std::string> words(const QStringList& arguments) {
    std::vector<std::string> out;
    for (const QString& argument : arguments) {
        out.push_back(argument.toStdString());
    }
    return out;
}

inline bool contains(const std::string& text, std::string_view part) {
    return text.find(part) != std::string::npos;
}

inline ProgramResult runProgram(const char* name, const QStringList& arguments,
                                const ProcessOptions& options = {}) {
    ProgramResult result = runProgram(programPath(name), words(arguments), options);
    if (result.exitCode < 0) {
        ADD_FAILURE() << name << " did not finish";
    }
    return result;
}

// tdl-sim in the background for the life of the object; port() is the
// path it printed.
class SimProcess {
public:
    explicit SimProcess(const QStringList& arguments = {})
        : process_(programPath("tdl-sim"), words(arguments)) {
        port_ = QString::fromStdString(process_.readLine(std::chrono::seconds(5)).value_or(""));
    }

    const QString& port() const { return port_; }

private:
    ChildProcess process_;
    QString port_;
};

} // namespace tdl::test
