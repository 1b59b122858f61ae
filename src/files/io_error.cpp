// The German messages of failed file operations.
#include "files/io_error.h"

#include <cerrno>
#include <string>

IoError IoErrorFromErrno(int errorNumber)
{
    switch (errorNumber) {
    case ENOENT:
        return IoError("Datei nicht gefunden");
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case ELOOP:
        return IoError("Ungültiger Dateiname");
    case EMFILE:
    case ENFILE:
        return IoError("Zu viele geöffnete Dateien");
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
    case ETXTBSY:
        return IoError("Dateizugriff verweigert");
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        return IoError("Zu wenig Speicherplatz");
    default:
        return IoError("E/A-Fehler " + std::to_string(errorNumber));
    }
}
