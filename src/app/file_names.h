// File names between the file system's bytes, which the core keeps, and Qt's strings, which
// the dialogs and the caption show: one rule, Qt's file-name codec, both ways.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <string>

inline QString DecodeFileName(const std::string& bytes)
{
    return QFile::decodeName(QByteArray::fromStdString(bytes));
}

inline std::string EncodeFileName(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}
