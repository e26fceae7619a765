// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "flightdata/IgcFileWriter.h"

#include <QCoreApplication>
#include <QString>
#include <string>

namespace tdl {

// Why an export text cannot be written when it holds a character outside
// 7-bit text: in a flight file that character comes from the pilot data the
// instrument keeps, so the text names that field as the pilot data editor
// captions it, and says where to change it.
class ExportRefusal {
    Q_DECLARE_TR_FUNCTIONS(ExportRefusal)

public:
    // The informative text of the refusal of a flight whose file cannot be
    // written for a control character in `field`.
    static QString describeUnwritable(const IgcFileWriter::ControlCharacterField& field);
    // The informative text of the refusal of `text`.
    static QString describe(const std::string& text);
    // The editor's caption of the pilot data field behind the first line of
    // `text` that holds a byte above 127; empty when no such line comes
    // from the pilot data.
    static QString fieldHoldingEightBitText(const std::string& text);
};

} // namespace tdl
