// The program's file access on POSIX: a bounded read of regular files only, the atomic
// replace of a file's content, the German messages of failed file operations, and the process
// setting that turns a write over the file-size limit into such a failure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "game/errors.h"

// "Datei nicht gefunden", "Ungültiger Dateiname", "Zu viele geöffnete Dateien",
// "Dateizugriff verweigert", "Zu wenig Speicherplatz", or "E/A-Fehler <code>".
IoError IoErrorFromErrno(int errorNumber);

// A write past the file-size limit (RLIMIT_FSIZE) then fails with EFBIG, which is "Zu wenig
// Speicherplatz", instead of ending the program with SIGXFSZ. Called once at program start.
void IgnoreFileSizeSignal();

// The whole content of a regular file of at most maxBytes bytes. Anything else (a FIFO, a
// device, a socket) is refused before a byte is read and without blocking, a folder with
// "Dateizugriff verweigert"; a larger file, or one that grows past the bound while it is
// read, with tooLargeMessage. Raises IoError.
std::string ReadRegularFile(const std::string& path, std::size_t maxBytes, const std::string& tooLargeMessage);

// Writes the bytes to a temporary file beside the target and renames it over the target only
// when every byte is on the disk, so that a failure leaves the old file as it was and no
// temporary file behind. A symbolic link is written through. Raises IoError.
void ReplaceFileContent(const std::string& path, std::string_view bytes);
