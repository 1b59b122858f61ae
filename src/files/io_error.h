// The German messages of failed file operations, mapped from the system's error codes.
#pragma once

#include "game/errors.h"

// "Datei nicht gefunden", "Ungültiger Dateiname", "Zu viele geöffnete Dateien",
// "Dateizugriff verweigert", "Zu wenig Speicherplatz", or "E/A-Fehler <code>".
IoError IoErrorFromErrno(int errorNumber);
