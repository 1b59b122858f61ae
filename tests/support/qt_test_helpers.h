// Helpers of the Qt tests: the board's colours, file bytes in and out, the poppler tools run
// where their output cannot land in the source tree, the access-letter check of a menu, and
// work run as the user nobody.
#pragma once

#include <QAction>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "child_process.h"

inline const QColor White(255, 255, 255);
inline const QColor Black(0, 0, 0);
inline const QColor Red(255, 0, 0);
inline const QColor Green(0, 128, 0);
inline const QColor Blue(0, 0, 255);
inline const QColor Fuchsia(255, 0, 255);
inline const QColor CellColour(232, 232, 255);

// The file's bytes; empty when it cannot be read.
inline QByteArray ReadFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) qFatal("cannot write %s", qPrintable(path));
}

// Runs a poppler tool (pdftotext, pdftoppm) and returns its standard output. It runs in the
// system's temporary folder: a tool told to write a file of its own writes it there.
inline QByteArray RunPdfTool(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.setWorkingDirectory(QDir::tempPath());
    process.start(tool, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0) qFatal("%s failed", qPrintable(tool));
    return process.readAllStandardOutput();
}

// The text of a PDF file, laid out as on its pages.
inline QString PdfText(const QString& path)
{
    return QString::fromUtf8(RunPdfTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")}));
}

// The access letters of the actions, each once.
inline bool AccessLettersDiffer(const QList<QAction*>& actions)
{
    QSet<QChar> letters;
    for (const QAction* action : actions) {
        const int amp = action->text().indexOf(QLatin1Char('&'));
        if (amp < 0 || amp + 1 >= action->text().size()) continue;
        const QChar letter = action->text().at(amp + 1).toLower();
        if (letters.contains(letter)) return false;
        letters.insert(letter);
    }
    return true;
}

// Runs the work in a forked child that is the user "nobody", for whom permission bits count;
// what it returned there, or "SKIP" when the child may not change its user.
inline QString AsNobody(const std::function<QString()>& work)
{
    return QString::fromStdString(RunInChild([&] { return work().toStdString(); }, true));
}
