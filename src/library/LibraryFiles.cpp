// SPDX-License-Identifier: GPL-3.0-or-later
#include "library/LibraryFiles.h"

#include "flightdata/IgcFileReader.h"
#include "library/ContentHash.h"
#include "support/BoundedFile.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace tdl {

namespace fs = std::filesystem;

namespace {

// Finds the flight files that a list of paths names and reads a single one in blocks. collect()
// sorts the paths into files and missing ones, walking folders through collectFolder().
// readFlightFile() makes one pass over a file and feeds each block to the hash, to the parser and
// to a kept copy, the last two only when the caller asks for them. File system errors come back as
// text or are passed over, not thrown.
constexpr std::size_t kBlockBytes = 1 << 20;

// Falls back to the path as given when no absolute one can be made. The normalising works on the
// text alone: /a/../b becomes /b without a look at the disk, so symbolic links stay unresolved.
std::string absolutePath(const fs::path& path) {
    std::error_code ignored;
    const fs::path full = fs::absolute(path, ignored);
    return (full.empty() ? path : full).lexically_normal().string();
}

void collectFolder(const fs::path& folder, std::vector<std::string>& files) {
    std::vector<std::string> found;
    std::error_code error;
    fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                        error);
    // The error code keeps the walk from throwing; an error ends it, and the files found until
    // then are kept.
    for (const fs::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        std::error_code ignored;
        if (it->is_regular_file(ignored) &&
            LibraryFiles::hasIgcExtension(it->path().filename().string())) {
            found.push_back(absolutePath(it->path()));
        }
    }
    // A directory is walked in no fixed order. Sorting just this folder's files keeps the order in
    // which the caller named the folders.
    std::sort(found.begin(), found.end());
    files.insert(files.end(), found.begin(), found.end());
}

// The library's own words for a file it does not read.
std::string refusalText(const BoundedFile::Refusal& refusal) {
    using Kind = BoundedFile::Refusal::Kind;
    switch (refusal.kind) {
    case Kind::Open:
    case Kind::Read:
        return refusal.reason;
    case Kind::Status:
    case Kind::SymbolicLink:
    case Kind::Folder:
    case Kind::NotRegular:
        return "not a regular file";
    case Kind::TooLarge:
        return "too large for a flight";
    }
    return refusal.reason;
}

// The file's bytes handed to `each` a block at a time, no more than its size
// when it was opened; `judged` is told that size before the first block.
bool readInBlocks(const std::string& path, std::string& error,
                  const std::function<void(std::string_view)>& each,
                  const std::function<void(std::size_t)>& judged) {
    const BoundedFile::Reading reading{IgcFileReader::kMaxFileSize, BoundedFile::Links::Follow,
                                       BoundedFile::Above::Refuse, BoundedFile::Growth::Cut,
                                       kBlockBytes};
    BoundedFile::Refusal refusal;
    if (!BoundedFile::readInBlocks(path, reading, each, &refusal, judged)) {
        error = refusalText(refusal);
        return false;
    }
    return true;
}

} // namespace

bool LibraryFiles::hasIgcExtension(const std::string& name) {
    // Asks for at least one character before the extension: a.igc has five and passes, a file
    // named just .igc has four and does not.
    if (name.size() < 5) {
        return false;
    }
    std::string extension = name.substr(name.size() - 4);
    // The unsigned char matters: tolower is undefined for the negative values that a plain char
    // can give for bytes beyond ASCII.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return extension == ".igc";
}

LibraryFiles::Found LibraryFiles::collect(const std::vector<std::string>& paths) {
    Found found;
    for (const std::string& path : paths) {
        std::error_code error;
        // status() follows links, so a linked folder named by the caller is searched, while one
        // met inside a folder is not entered.
        const fs::file_status status = fs::status(path, error);
        if (fs::is_directory(status)) {
            collectFolder(path, found.files);
        } else if (fs::exists(status)) {
            // A file named outright is taken whatever its extension; only the folder search
            // filters by name.
            found.files.push_back(absolutePath(path));
        } else {
            // Also reached when the status cannot be found out, for instance for lack of
            // permission; the error's own message then says why.
            found.missing.emplace_back(path, error ? error.message() : "No such file or directory");
        }
    }
    return found;
}

// A returned hash means only that the file was read. When its text does not parse, the hash still
// comes back, `igc` is left empty and `error` holds the reason, so a caller that wants the flight
// must test `igc` as well.
std::optional<std::string> LibraryFiles::readFlightFile(const std::string& path, std::string& error,
                                                        std::optional<std::string>* whole,
                                                        std::optional<IgcFlight>* igc) {
    ContentHash hash;
    std::optional<IgcFileReader::Pieces> pieces;
    // Starts as an empty text, not as none, so an empty file is kept as empty; none comes to mean
    // too long to keep.
    if (whole != nullptr) {
        whole->emplace();
    }
    const bool read = readInBlocks(
        path, error,
        [&](std::string_view bytes) {
            hash.add(bytes);
            if (pieces) {
                pieces->add(bytes);
            }
            if (whole != nullptr && whole->has_value()) {
                // The limit is 4 << 20 = 4194304 bytes: four full blocks of 1 << 20 still fit, and
                // one byte more drops the copy. Later blocks then skip this part but still reach
                // the hash and the parser.
                if ((*whole)->size() + bytes.size() > kKeptWhole) {
                    whole->reset();
                } else {
                    (*whole)->append(bytes);
                }
            }
        },
        [&](std::size_t size) {
            // The size only makes room for the fixes at once.
            if (igc != nullptr) {
                pieces.emplace(size);
            }
        });
    if (!read) {
        return std::nullopt;
    }
    // Relies on a successful read having reported the file's size, since `pieces` is created in
    // that callback.
    if (igc != nullptr) {
        *igc = pieces->finish(error);
    }
    return hash.hex();
}

} // namespace tdl
