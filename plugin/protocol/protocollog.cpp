/*
 * Defines two logging categories: lcLink for the serial link and lcBackup.
 */
#include "protocollog.h"

Q_LOGGING_CATEGORY(lcLink, "toolhost.link")
Q_LOGGING_CATEGORY(lcBackup, "toolhost.backup")
