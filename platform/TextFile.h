#pragma once
// Lists of text lines as files: written as UTF-8 with a byte-order mark, each line
// ended by LF, through QSaveFile so that a failed write never leaves half a file.

#include "Errors.h"

#include <QString>
#include <QStringList>

class FileError : public QuarnError {
public:
    using QuarnError::QuarnError;
};

// The error of a file that could not be written, with the system's reason.
FileError cannotCreateFile(const QString& path, const QString& reason);

// Raises FileError with the system's reason when the file cannot be written.
void writeTextLines(const QString& path, const QStringList& lines);
// The lines of a text file, with or without a byte-order mark, LF or CRLF; raises
// FileError when it cannot be read.
QStringList readTextLines(const QString& path);
