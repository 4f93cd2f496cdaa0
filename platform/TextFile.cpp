#include "TextFile.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

namespace {

const QByteArray kByteOrderMark("\xEF\xBB\xBF");

QString displayPath(const QString& path) {
    return QDir::toNativeSeparators(path);
}

} // namespace

FileError cannotCreateFile(const QString& path, const QString& reason) {
    return FileError(
        QStringLiteral("Cannot create file \"%1\". %2").arg(displayPath(path), reason));
}

void writeTextLines(const QString& path, const QStringList& lines) {
    QByteArray bytes = kByteOrderMark;
    for (const QString& line : lines) {
        bytes += line.toUtf8();
        bytes += '\n';
    }

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        throw cannotCreateFile(path, file.errorString());
    // commit() does not notice a final flush that failed (a full disk, a size limit)
    // and would put the truncated file in place, so every byte is pushed out first.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw cannotCreateFile(path, reason);
    }
    if (!file.commit())
        throw cannotCreateFile(path, file.errorString());
}

QStringList readTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileError(QStringLiteral("Cannot open file \"%1\". %2")
                            .arg(displayPath(path), file.errorString()));
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw FileError(QStringLiteral("Cannot read file \"%1\". %2")
                            .arg(displayPath(path), file.errorString()));
    if (bytes.startsWith(kByteOrderMark))
        bytes.remove(0, kByteOrderMark.size());
    if (bytes.isEmpty())
        return {};

    QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    // The line feed ends the last line; it does not start another one.
    if (lines.last().isEmpty())
        lines.removeLast();
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}
